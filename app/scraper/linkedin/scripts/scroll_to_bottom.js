() => (scrollingPane || window).scrollTo(0, (scrollingPane || document.body).scrollHeight);
