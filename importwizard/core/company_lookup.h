#pragma once
// The company-name look-up on the web.

#include <QString>

namespace importwizard {

// The look-up address for symbol: the base address of the setting
// "CompanyNameHost" of section "Settings" ("http://" is put in front when it
// names no scheme), then "/cgi-bin/ticker?" and the symbol as written, every
// character that is not a plain URL character percent-encoded. Empty when the
// setting is empty: there is no look-up then.
QString companyLookupUrl(const QString &symbol);

// The body of the reply to a GET of url (name resolution, connection and
// sending within 9 s, receiving within 10 s). A reply whose status is not 2xx
// gives the empty text; a request that fails (no connection, a time-out)
// fails with a text naming the address.
QString HttpGetText(const QString &url);

} // namespace importwizard
