() => all(document, '[role="article"]').map((article) => ({
  text: shownText(article),
  hrefs: all(article, 'a[href]').map((link) => link.getAttribute('href')),
}));
