() => {
  for (const root of all(document, 'div.dURPMd, div.eqAnXb, div[role=main], #search, #botstuff, div.MjjYud')) {
    for (const pane of climb(root).filter(isScrollPane)) pane.scrollTop = pane.scrollHeight;
  }
  scrollTo(0, Math.max(document.body.scrollHeight, document.documentElement.scrollHeight));
};
