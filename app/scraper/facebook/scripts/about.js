() => ({
  text: document.body.innerText,
  sections: all(document, 'h2').map((heading) => ({
    heading: shownText(heading),
    body: shownText(heading.closest('[role="region"]') ?? heading.parentElement),
  })),
  links: all(document, 'a[href]').map((link) => link.href),
  map_link: mapLinkText(document),
});
