(row) => {
  const isMark = (text) => /^sponsored( |$)/i.test(oneLine(text));
  const hasMarkedAttribute = (element) =>
    [...element.attributes].some(({ name, value }) => /^(aria-label$|data-)/i.test(name) && isMark(value));
  const isBadge = (element) => oneLine(element.innerText).length <= 24 && isMark(element.innerText);

  const inspected = all(row, '[aria-label], [data-text], span, div').slice(0, 40);
  return [row, ...inspected].some(hasMarkedAttribute) || inspected.some(isBadge);
};
