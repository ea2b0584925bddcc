#pragma once
// The signature of a signed document checked with xmlsec1, the XML security
// library's own command-line tool: an opinion independent of the calls the
// program and the stand-in eSocial service make. Call
// ZK_REQUIRE_TOOLS("xmlsec1") first.

#include <QByteArray>
#include <QString>

namespace zktest {

// xmlsec1's verdict on the document's enveloped signature, its signer's
// certificate in KeyInfo/X509Data and trusted only through the CA
// certificate in the PEM file `caPem`: empty when the signature verifies,
// otherwise what xmlsec1 said.
QString verificaComXmlsec1(const QByteArray& xml, const QString& caPem);

} // namespace zktest
