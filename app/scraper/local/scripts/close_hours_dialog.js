// Tells whether there was a close button to click.
() => {
  const dialog = hoursDialog();
  if (!dialog) return false;
  const button = ["[aria-label='Close'], [aria-label='close']", "[role='button'][aria-label*='close' i]"]
    .flatMap((selector) => all(dialog, selector))
    .find((each) => {
      const { width, height } = each.getBoundingClientRect();
      return width >= 8 && height >= 8;
    });
  button?.click();
  return Boolean(button);
};
