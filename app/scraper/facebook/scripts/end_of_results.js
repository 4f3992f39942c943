() => /end of results|no more results/i.test(shownText(document.body));
