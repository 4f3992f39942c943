// The text of the nearest part of the box that shows a currency.
() => {
  const title = detailTitle();
  return climbBox(containerOf(title) ?? title?.parentElement, 5)
    .map((level) => level.innerText)
    .find((text) => /RM|[$€£]/.test(text));
};
