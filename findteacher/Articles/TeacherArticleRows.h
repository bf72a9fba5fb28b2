#pragma once
// Plugs the news rows into the teacher detail home tab's articles section: the three-cover
// row for an article of more than two covers, else the one-cover row, in the article style
// without a bottom line.

void registerTeacherArticleRows();
