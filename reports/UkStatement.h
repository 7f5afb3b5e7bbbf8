#pragma once

#include <array>

namespace quilora {

// The country data set whose reports close with the statement of the brand's UK company.
inline constexpr int unitedKingdomDataSet = 10;

// That statement, in English whatever the output language: the text report's last lines and
// the PDF report's page 2.
inline constexpr std::array<const char *, 8> ukStatement{
    "Tavrik United Kingdom Limited trading as Corvell Mervola (\u201cMervola\u201d) has provided "
    "the above guidance,",
    "based solely on the attached documents or drawings / information as supplied by or on "
    "behalf of the recipient.",
    "This is not intended to form a contractual relationship between Mervola and the recipient.",
    "It is the responsibility of the recipient to approve and co-ordinate the information "
    "provided by Mervola before installation.",
    "The guidance is not intended for any third parties and or other circumstance other than "
    "those noted in this enquiry.",
    "This guidance should also be read in conjunction with current literature which can be "
    "found at either www.mervola.co.uk.",
    "All materials, unless otherwise stated, shall be supplied",
    "by Mervola and need to be installed in accordance with current manufacturers "
    "recommendations and construction industry standards",
};

} // namespace quilora
