() => {
  const isUntitledWeek = (dialog) =>
    dialog.matches('.isOpen') &&
    /\b(Monday|Sunday)\b/i.test(dialog.innerText) &&
    (CLOCK_TIME.test(dialog.innerText) || /Closed/i.test(dialog.innerText));
  const headed = shownDialogs().find(({ innerText }) => /Suggest new hours/i.test(innerText) || /^Hours\b/m.test(innerText));
  const rows = all(document, 'div.XCU5md').filter((row) => leadingDay(row) && /\d|closed|open/i.test(row.innerText));
  return {
    dialogOpen: Boolean(hoursDialog()) || shownDialogs().some(isUntitledWeek),
    tableReady: Boolean(headed) && hoursTableRows(headed).length >= 5,
    rowsReady: rows.length >= 5,
  };
};
