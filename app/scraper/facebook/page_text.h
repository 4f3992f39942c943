// The text rules of a page: how what its intro and its About sub-tabs show becomes the fields of a record.
// What a rule does not find leaves the record's field as it was.
#pragma once

#include <vector>

#include "model/records.h"

namespace quillbay::facebook {

/// What the main part of a page shows.
struct Intro {
    std::string text;
    Texts button_labels;
    Texts highlights;      ///< The items of "Highlighted details".
    std::string map_link;  ///< The text of the first link to a map.
    Texts paragraphs;      ///< The texts that have the length of a description.
};

/// A category and a description that the record holds stay; its other fields give way to the page's own values.
void apply_intro(const Intro& intro, FacebookPage& record);

/// What an About sub-tab shows.
struct AboutTab {
    struct Section {
        std::string heading;
        std::string body;  ///< With the heading.
    };

    std::string text;
    std::vector<Section> sections;
    Texts links;  ///< Absolute addresses.
    std::string map_link;
};

/// E-mail address, website and Instagram link, and the phone unless the record has one.
void apply_contact(const AboutTab& tab, FacebookPage& record);

/// Hours, location, rating, reviews, creation date, additional information and check-ins.
void apply_details(const AboutTab& tab, FacebookPage& record);

void apply_category(const AboutTab& tab, FacebookPage& record);

}  // namespace quillbay::facebook
