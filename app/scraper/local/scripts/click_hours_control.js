// Clicks what looks most like the status line, and tells whether there was one.
() => {
  const title = detailTitle();
  if (!title) return false;

  const scoreOf = (element) => {
    // The first two are whole blocks of information, and a click in the list would open another place.
    if (element.matches('.wDYxhc, .NFQFxe') || element.closest(LIST_ROW) || element.querySelector(LIST_ROW)) return -1;
    const text = oneLine(firstLine(element.innerText || element.getAttribute('aria-label')));
    if (text.length > 70 || !/Open|Closed|Closes/i.test(text)) return -1;
    if (/Dine-in|Takeaway|Delivery|Restaurant|Review|Website|Directions|Suggest/i.test(text)) return -1;
    const { height } = element.getBoundingClientRect();
    if (!isOnScreen(element, 40, 10) || height > 50) return -1;
    return (
      (/Closed\s*[·•].*Opens|Open\s*[·•].*Closes/i.test(text) ? 500 : 0) +
      (CLOCK_TIME.test(text) ? 200 : 0) +
      (element.matches('.oaGgrd, .OIruYe, .A5yTVb, .C9waJd') ? 300 : 0) +
      Math.max(0, 40 - height)
    );
  };

  const [best] = all(climb(title)[12] ?? document.body, "div, span, button, [role='button']")
    .map((element) => ({ element, score: scoreOf(element) }))
    .filter(({ score }) => score >= 0)
    .sort((a, b) => b.score - a.score);
  best?.element.scrollIntoView({ block: 'center', inline: 'nearest' });
  best?.element.click();
  return Boolean(best);
};
