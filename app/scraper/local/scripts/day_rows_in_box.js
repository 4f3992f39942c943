(box) => dayRows(box, ['div.XCU5md', 'table.BRdlD tr', 'div, tr, li'], 100);
