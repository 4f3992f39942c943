const LIST_ROW = 'div.VkpGBb, div.uMdZh';
const WEEKDAYS = ['Sunday', 'Monday', 'Tuesday', 'Wednesday', 'Thursday', 'Friday', 'Saturday'];
const CLOCK_TIME = /\d{1,2}(?::\d{2})?\s*(am|pm)/i;

const all = (root, selector) => [...root.querySelectorAll(selector)];
const oneLine = (text) => (text ?? '').replace(/[\s\u2066-\u2069]+/g, ' ').trim();
const firstLine = (text) => (text ?? '').split('\n')[0];

// The element and its ancestors, nearest first.
function climb(element, levels = Infinity) {
  const chain = [];
  for (; element && chain.length < levels; element = element.parentElement) chain.push(element);
  return chain;
}

// The same short of the results list, whose texts, links and pictures are those of other places.
const climbBox = (element, levels) => climb(element, levels).filter((level) => !level.querySelector(LIST_ROW));

const detailTitle = () => document.querySelector('h2.BK5CCe, h2.pb3iw');
const containerOf = (title) => title?.closest('.RorkHe') ?? title?.closest('.VTMWGb') ?? title?.closest('.smW1Ld');

const isScrollPane = (element) =>
  ['auto', 'scroll'].includes(getComputedStyle(element).overflowY) && element.scrollHeight > element.clientHeight + 20;

// Judged by its box alone: the Hours dialog can count as hidden while it still takes the clicks.
function isOnScreen(element, minWidth, minHeight) {
  const box = element.getBoundingClientRect();
  return box.width >= minWidth && box.height >= minHeight && box.bottom >= 0 && box.top <= (innerHeight || 900);
}

const shownDialogs = () => all(document, "div[role='dialog'], div.g3VIld").filter((each) => isOnScreen(each, 80, 80));
const hoursDialog = () => shownDialogs().find((each) => /^Hours\b|Suggest new hours/i.test(oneLine(each.innerText)));
const hoursTableRows = (dialog) => [...(dialog.querySelector('table.BRdlD')?.querySelectorAll('tr') ?? [])];

const leadingDay = (element) => {
  const text = oneLine(element.innerText);
  return WEEKDAYS.find((day) => text.startsWith(day));
};

// The short texts that begin with a day's name. An element around several days' rows is no row itself.
const dayRows = (root, selectors, maxLength) =>
  selectors
    .flatMap((selector) => all(root, selector))
    .filter((row) => {
      const day = leadingDay(row);
      if (!day || oneLine(row.innerText).length > maxLength) return false;
      return all(row, 'div, tr, li').every((inner) => (leadingDay(inner) ?? day) === day);
    })
    .map((row) => oneLine(row.innerText));
