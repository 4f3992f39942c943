() => {
  const scope = document.querySelector('main') ?? document.body;
  const details = scope.querySelector('[aria-label="Highlighted details"]');
  return {
    text: shownText(scope),
    button_labels: all(scope, 'button').map((button) => button.getAttribute('aria-label') || shownText(button)),
    highlights: details ? all(details, 'li, button, a').map(shownText) : [],
    map_link: mapLinkText(scope),
    paragraphs: all(scope, 'div, span').map(shownText).filter((text) => text.length > 40 && text.length < 600),
  };
};
