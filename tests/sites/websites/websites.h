// The stand-ins for the businesses' own websites, and for the hosts of photos.
//
//   harbour.sites.test     an e-mail address behind a tracker's and a picture's name, and all seven social links
//   lighthouse.sites.test  redirects to HTTPS; an e-mail address behind a placeholder, and one social link
//   zoe.sites.test         one social link and no e-mail address
//
// Every address on lh3.googleusercontent.com and media.licdn.com is the picture websites/photo.jpg.
#pragma once

#include "sites/stand_in_server.h"

namespace quillbay::test {

void install_websites(StandInServer& server);

}  // namespace quillbay::test
