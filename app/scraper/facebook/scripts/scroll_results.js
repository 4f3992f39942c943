() => {
  all(document, '[role="article"]').at(-1)?.scrollIntoView({ block: 'end', behavior: 'instant' });
  window.scrollBy(0, Math.floor(window.innerHeight * 0.9));
};
