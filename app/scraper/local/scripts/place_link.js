() => {
  const title = detailTitle();
  return climbBox(containerOf(title) ?? title?.parentElement, 10)
    .flatMap((level) => all(level, 'a[href]'))
    .map((link) => link.href)
    .find((href) => /ftid=|\/maps\/place\//.test(href));
};
