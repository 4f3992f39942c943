// Every search starts from something of this place's own: the page's first picture would be the same for all places.
({ placeId, name }) => {
  const PHOTO = "img[src*='googleusercontent']";
  const selected = 'div.rllt__local-item-selected';
  const button = placeId ? document.getElementById(`pv-${placeId}`) : null;
  const nameStart = name.toLowerCase().slice(0, 18);
  // A larger rendering of a thumbnail on Google's image host, with its first square size alone changed.
  const enlarged = (url) =>
    url?.includes('googleusercontent')
      ? url.replace(/=w\d+-h\d+[^&]*$/i, '=w800-h800-n-k-no').replace(/=s\d+-/, '=s800-')
      : url;
  const isNamed = (row) => name && firstLine(row.innerText).toLowerCase().includes(nameStart);

  // The name finds the row only when nothing better does: "Cafe" is also part of "Cafe Roma".
  const known = [document.querySelector(`${selected}, div.VkpGBb:has(${selected})`), button, button?.closest('div.VkpGBb')];
  const thumbnail = (known.some(Boolean) ? known : all(document, 'div.VkpGBb').filter(isNamed))
    .map((holder) => holder?.querySelector(`${PHOTO}, img[src*='gstatic']`)?.src)
    .find(Boolean);
  if (thumbnail) return enlarged(thumbnail);

  const area = (image) => image.naturalWidth * image.naturalHeight;
  const photos = climbBox(detailTitle(), 12)
    .map((level) => all(level, PHOTO))
    .find((found) => found.length > 0);
  return enlarged(photos?.sort((a, b) => area(b) - area(a))[0].src);
};
