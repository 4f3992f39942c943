// The title, and the text of the part of the box that holds the rating.
() => {
  const title = detailTitle();
  const levels = climbBox(title?.parentElement, 6);
  const showsRating = ({ innerText }) => innerText.includes('(') && /\d\.\d/.test(innerText);
  const head = containerOf(title) ?? levels.find(showsRating) ?? levels.at(-1);
  return { title: title?.innerText, text: head?.innerText };
};
