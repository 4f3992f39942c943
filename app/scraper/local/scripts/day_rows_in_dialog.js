// The cells of the first table only, since a second one holds the kitchen's hours or the like, and all day rows.
() => {
  const dialog = hoursDialog();
  if (!dialog) return null;
  return {
    table: hoursTableRows(dialog).map((row) => all(row, 'td, th').map((cell) => oneLine(cell.innerText))),
    rows: dayRows(dialog, ['div, tr, li'], 80),
  };
};
