const all = (scope, selector) => [...scope.querySelectorAll(selector)];
const shownText = (element) => (element?.innerText ?? '').trim();

// A page's street address is the text of a link to a map.
const mapLinkText = (scope) => shownText(all(scope, 'a').find((link) => /maps|where1=/i.test(link.href)));
