// The stand-in's places. `row` is shown in the list below the name, and `details` in the box below the title.
const photo = (name) => `<img width="40" height="40" src="https://lh3.googleusercontent.com/p/${name}">`;
const labelled = (value, label) => `<div class="HIIRYc blI7Cb">\u2066${value}\u2069<div class="label">${label}</div></div>`;
const week = (hours) => ['Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday', 'Sunday'].map((day, i) => [day, hours[i]]);
const table = (hours) => `<table class="BRdlD">${week(hours).map(([day, time]) => `<tr><td>${day}<td>${time}`).join('')}</table>`;

const advertisement = { name: 'Mega Coffee', id: 'mega', row: '<span>Sponsored</span>', details: '' };

const harbour = {
  name: 'Harbour Cafe',
  id: '/g/harbour',
  cid: '101',
  link: '/maps/place/harbour/data=!3d39.7817!4d-89.6501',
  row: `<div>4.6(2.3K) · $10–20</div><div>Open · Closes 5 PM</div>${photo('harbour=w80-h80-k')}`,
  details: `<div>4.6</div><div>(2,345)</div><div>$10–20 · Coffee shop</div><div>Dine-in · Takeaway · No delivery</div>
    ${labelled('Coffee shop', 'Place category')}
    ${labelled('1600 Main St, Springfield, IL 62704', 'Place location')}
    ${labelled('<div class="oaGgrd" onclick="openHoursDialog()">Open • Closes 5\u202fPM</div>', 'Place opening hours')}
    ${labelled('+1 217-555-0100', 'Place phone number')}
    ${labelled('harbour.sites.test', 'Place website')}
    <a aria-label="Website" href="https://harbour.sites.test/">Website</a>
    <a href="https://harbour.sites.test/menu">Menu</a>
    <a href="/maps?ftid=0x1:0xa">Directions</a>${photo('harbour-large')}`,
};
const harbourHours = `<h3>Hours</h3><button aria-label="Close" onclick="closeHoursDialog()">×</button>
  ${table(['9 AM–5 PM', '9 AM–12 PM<br>1–5 PM', '9 AM–5 PM', '9 AM–6 PM', '9 AM–9 PM', 'Open 24 hours', 'Closed'])}
  Kitchen ${table(Array(7).fill('11:30 AM–2:30 PM and 6:30–8:30 PM'))}`;

const zoe = {
  name: 'Café Zoë',
  id: '/g/zoe',
  rowsLateBy: 1500,
  row: '<div>Kerbside pickup</div>',
  details: `<div>4.9</div><div>87</div>
    ${labelled('12 Jalan Ampang, 50450 Kuala Lumpur, Wilayah', 'Place location')}
    <div onclick="showZoeHours()">${labelled('Closed · Opens 8 AM', 'Place opening hours')}</div>
    <div id="week"></div>
    <a aria-label="Call 03-2161 0000">Call</a>
    <a href="https://www.google.com/url?q=https%3A%2F%2Fzoe.sites.test%2F&sa=U">Website</a>
    <div>Claim this business</div>${photo('zoe=s120-c')}`,
};
const zoeHours = week(['(Holiday) 8 AM–1 PM Hours might differ', ...Array(5).fill('8 AM–4 PM'), 'Closed'])
  .map(([day, time]) => `<div class="XCU5md">${day} ${time}</div>`)
  .join('');

const ghost = { name: 'Ghost Diner', id: '/g/ghost', row: '' };

const farm = {
  name: 'Farm 2 Table',
  cid: '202',
  row: '',
  details: `${labelled('12 Mill Rd., Leeds', 'Place location')}
    ${labelled('(212) 555-0100', 'Place phone number')}
    <a aria-label="Website" href="https://farm.sites.test/?utm_source=google.com">Website</a>`,
};

const nineteen = {
  name: '1919',
  id: "x'], [id^='pv-",
  loadsOnScrolling: true,
  row: '<div>4.1(12) · €€</div><div>Open · Closes 11 PM</div>',
  details: `<div><span class="yi40Hd">4.1</span> · <span class="RDApEe">12 reviews</span> · €20–30</div>
    <span class="YhemCb">Bar</span> <a href="tel:+441482000">Ring</a>
    ${labelled('8 Pier Avenue, Hull', 'Place location')}
    ${labelled('Add website', 'Place website')}
    ${labelled('Add hours', 'Place opening hours')}`,
};

const kiosk = {
  name: 'Corner Kiosk',
  row: '',
  details: `${labelled('3 Station Road, York', 'Place location')}<div>Own this business?</div>`,
};

const pages = [[advertisement, harbour, harbour, zoe, ghost], [harbour, farm, nineteen], [kiosk]];
