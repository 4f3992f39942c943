// The texts of the rows around the title, the nearest first.
(selector) => [...new Set(climb(detailTitle(), 16).flatMap((level) => all(level, selector)))].map((row) => row.innerText);
