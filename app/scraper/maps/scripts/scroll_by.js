(element, distance) => element.scrollBy(0, distance);
