// LinkedIn scrolls its main column in some layouts, and the whole window in others.
const main = document.querySelector('main#workspace') || document.querySelector('main');
const scrollingPane = main && main.scrollHeight > main.clientHeight + 20 ? main : null;
