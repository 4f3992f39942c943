() => dayRows(document, ['div.XCU5md', 'div, tr, li'], 100);
