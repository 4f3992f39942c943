(distance) => (scrollingPane || window).scrollBy(0, distance);
