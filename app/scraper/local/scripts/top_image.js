// Every search starts from something of this place's own: the page's first picture would be the same for all places.
({ placeId, name }) => {
  const PHOTO = "img[src*='googleusercontent']";
  const selected = 'div.rllt__local-item-selected';
  const button = placeId ? document.getElementById(`pv-${placeId}`) : null;
  const nameStart = name.toLowerCase().slice(0, 18);
  const isNamed = (row) => name && firstLine(row.innerText).toLowerCase().includes(nameStart);

  // The name finds the row only when nothing better does: "Cafe" is also part of "Cafe Roma".
  const known = [document.querySelector(`${selected}, div.VkpGBb:has(${selected})`), button, button?.closest('div.VkpGBb')];
  const thumbnail = (known.some(Boolean) ? known : all(document, 'div.VkpGBb').filter(isNamed))
    .map((holder) => holder?.querySelector(`${PHOTO}, img[src*='gstatic']`)?.src)
    .find(Boolean);
  if (thumbnail) return thumbnail;

  const area = (image) => image.naturalWidth * image.naturalHeight;
  const photos = climbBox(detailTitle(), 12)
    .map((level) => all(level, PHOTO))
    .find((found) => found.length > 0);
  return photos?.sort((a, b) => area(b) - area(a))[0].src;
};
