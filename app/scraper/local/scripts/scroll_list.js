// Without a distance, to the end.
(list, distance) => {
  const pane = climb(list).find(isScrollPane) ?? list;
  pane.scrollBy(0, distance ?? pane.scrollHeight);
};
