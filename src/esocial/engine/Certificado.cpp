/*
 * Opens a PKCS#12 file, takes out the key and the certificate, and extracts from the certificate
 * what listings show. CertificadoA1::abre does the opening, fills the description through
 * leInfoCertificado and, when use is demanded, checks key and validity. OpenSSL objects are passed
 * to shared pointers as soon as they are complete, so copies of a CertificadoA1 share one key and
 * one certificate. Failures raise ErroESocial, some with OpenSSL's error queue as detail.
 */
#include "esocial/engine/Certificado.h"

#include "esocial/engine/Erros.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QTimeZone>

#include <ctime>

namespace zk::esocial {

namespace {

// Reading the queue also empties it, so these errors can't turn up in the detail of a later
// failure. The oldest comes first.
QString erroOpenSsl()
{
    QStringList l;
    unsigned long e;
    char buf[256];
    while ((e = ERR_get_error()) != 0) {
        ERR_error_string_n(e, buf, sizeof buf);
        l << QString::fromLatin1(buf);
    }
    return l.join(QStringLiteral("; "));
}

// Gives an invalid QDateTime for a null or unreadable time. std::tm counts years from 1900 and
// months from 0, so March 2025 arrives as 125 and 2.
QDateTime dataAsn1(const ASN1_TIME* t)
{
    std::tm tm {};
    if (!t || ASN1_TIME_to_tm(t, &tm) != 1)
        return {};
    return QDateTime(
        QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday), QTime(tm.tm_hour, tm.tm_min, tm.tm_sec), Qt::UTC);
}

QString textoAsn1(const ASN1_STRING* s)
{
    if (!s)
        return {};
    unsigned char* utf8 = nullptr;
    // OpenSSL allocates the buffer and returns its length in bytes; it has to be released with
    // OPENSSL_free after the copy.
    const int n = ASN1_STRING_to_UTF8(&utf8, s);
    if (n < 0)
        return {};
    const QString r = QString::fromUtf8(reinterpret_cast<const char*>(utf8), n);
    OPENSSL_free(utf8);
    return r;
}

QString oid(const ASN1_OBJECT* o)
{
    char buf[128];
    // The last argument 1 asks for the dotted number even when OpenSSL knows a name. The result is
    // the length the full text needs, which may exceed the buffer, so the copy is capped at 127
    // characters.
    const int n = OBJ_obj2txt(buf, sizeof buf, o, 1);
    return n > 0 ? QString::fromLatin1(buf, qMin(n, int(sizeof buf) - 1)) : QString();
}

// Drops punctuation and blanks but keeps capital letters as well as digits: "12.345.678/0001-95"
// becomes "12345678000195".
QString somenteCnpj(const QString& s)
{
    QString r;
    for (const QChar c : s)
        if (c.isDigit() || (c >= u'A' && c <= u'Z'))
            r += c;
    return r;
}

} // namespace

// A shared pointer calls its deleter even for a null key, as with a file that has none;
// EVP_PKEY_free accepts null.
void CertificadoA1::LiberaChave::operator()(EVP_PKEY* k) const
{
    EVP_PKEY_free(k);
}

void CertificadoA1::LiberaCert::operator()(X509* c) const
{
    X509_free(c);
}

InfoCertificado leInfoCertificado(X509* cert)
{
    InfoCertificado i;
    if (!cert)
        return i;
    const X509_NAME* nome = X509_get_subject_name(cert);
    const int pos = X509_NAME_get_index_by_NID(nome, NID_commonName, -1);
    QString cn;
    if (pos >= 0)
        cn = textoAsn1(X509_NAME_ENTRY_get_data(X509_NAME_get_entry(nome, pos)));
    // Splits at the last colon, so a colon inside the name survives: "ABC: FILIAL:12345678000195"
    // gives the holder "ABC: FILIAL" and the suffix "12345678000195". Without a colon the whole CN
    // is the holder and the suffix is empty.
    const int dois = cn.lastIndexOf(u':');
    i.titular = dois >= 0 ? cn.left(dois).trimmed() : cn.trimmed();
    const QString sufixo = dois >= 0 ? somenteCnpj(cn.mid(dois + 1)) : QString();

    if (BIGNUM* bn = ASN1_INTEGER_to_BN(X509_get0_serialNumber(cert), nullptr)) {
        char* hex = BN_bn2hex(bn);
        i.serie = QString::fromLatin1(hex);
        OPENSSL_free(hex);
        BN_free(bn);
    }
    i.validoDe = dataAsn1(X509_get0_notBefore(cert));
    i.validoAte = dataAsn1(X509_get0_notAfter(cert));

    // ICP-Brasil puts the company's CNPJ in an otherName of the alternative
    // names.
    if (auto* nomes = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(cert, NID_subject_alt_name, nullptr, nullptr))) {
        for (int k = 0; k < sk_GENERAL_NAME_num(nomes); ++k) {
            const GENERAL_NAME* g = sk_GENERAL_NAME_value(nomes, k);
            if (g->type != GEN_OTHERNAME || oid(g->d.otherName->type_id) != QLatin1String("2.16.76.1.3.3"))
                continue;
            const ASN1_TYPE* v = g->d.otherName->value;
            // ASN1_TYPE is a union: booleans, nulls and object identifiers don't hold a string
            // there, so reading asn1_string for them would be invalid.
            if (v && v->type != V_ASN1_BOOLEAN && v->type != V_ASN1_NULL && v->type != V_ASN1_OBJECT)
                i.cnpj = somenteCnpj(
                    QString::fromLatin1(reinterpret_cast<const char*>(ASN1_STRING_get0_data(v->value.asn1_string)),
                        ASN1_STRING_length(v->value.asn1_string)));
        }
        GENERAL_NAMES_free(nomes);
    }
    if (i.cnpj.isEmpty())
        i.cnpj = sufixo;

    i.tipo = QStringLiteral("Desconhecido");
    if (auto* pols
        = static_cast<CERTIFICATEPOLICIES*>(X509_get_ext_d2i(cert, NID_certificate_policies, nullptr, nullptr))) {
        for (int k = 0; k < sk_POLICYINFO_num(pols); ++k) {
            // The prefixes end in a dot so that a longer number in that position, such as 10
            // instead of 1, doesn't match. With several matching policies the last one decides.
            const QString p = oid(sk_POLICYINFO_value(pols, k)->policyid);
            if (p.startsWith(QLatin1String("2.16.76.1.2.1.")))
                i.tipo = QStringLiteral("A1");
            else if (p.startsWith(QLatin1String("2.16.76.1.2.3.")))
                i.tipo = QStringLiteral("A3");
        }
        CERTIFICATEPOLICIES_free(pols);
    }
    return i;
}

CertificadoA1 CertificadoA1::abre(
    const QByteArray& pkcs12, const QByteArray& senha, bool exigeUso, const QDateTime& agora)
{
    // Leftovers of earlier OpenSSL calls on this thread would otherwise appear in the detail of
    // this failure.
    ERR_clear_error();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pkcs12.constData());
    PKCS12* p12 = d2i_PKCS12(nullptr, &p, long(pkcs12.size()));
    if (!p12)
        throw ErroESocial(QStringLiteral("O arquivo do certificado digital não é um certificado A1 (PKCS#12) válido."),
            erroOpenSsl());
    EVP_PKEY* chave = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* ca = nullptr;
    // Checked apart from the parsing so that a wrong password gets its own message.
    if (PKCS12_verify_mac(p12, senha.constData(), int(senha.size())) != 1) {
        PKCS12_free(p12);
        ERR_clear_error();
        throw ErroESocial(QStringLiteral("A senha do certificado digital está incorreta."));
    }
    const int ok = PKCS12_parse(p12, senha.constData(), &chave, &cert, &ca);
    PKCS12_free(p12);
    // Without a key the certificate has nothing to match and comes among
    // the chain's.
    if (ok == 1 && !cert && !chave && ca && sk_X509_num(ca) > 0)
        cert = sk_X509_shift(ca);
    // Frees the chain, which isn't kept. A certificate taken from it above was removed from the
    // stack first and therefore survives.
    sk_X509_pop_free(ca, X509_free);
    if (ok != 1) {
        EVP_PKEY_free(chave);
        X509_free(cert);
        throw ErroESocial(QStringLiteral("Não foi possível abrir o certificado digital."), erroOpenSsl());
    }
    // From here the shared pointers own key and certificate, so the checks below can raise without
    // leaking them.
    CertificadoA1 c;
    c.m_chave.reset(chave, LiberaChave());
    c.m_cert.reset(cert, LiberaCert());
    if (!cert) {
        throw ErroESocial(QStringLiteral("O arquivo do certificado digital não contém um certificado."));
    }
    c.m_info = leInfoCertificado(cert);
    c.m_info.temChave = chave != nullptr;
    c.m_pkcs12 = pkcs12;
    c.m_senha = senha;
    if (exigeUso) {
        if (!chave)
            throw ErroESocial(
                QStringLiteral("O certificado digital de %1 não contém a chave privada e não pode assinar.")
                    .arg(c.m_info.titular));
        // Compares the certificate's public key with the private one; a mismatched pair would
        // yield signatures that don't verify against the certificate sent along.
        if (X509_check_private_key(cert, chave) != 1) {
            ERR_clear_error();
            throw ErroESocial(QStringLiteral("A chave privada do arquivo não corresponde ao certificado digital de %1.")
                                  .arg(c.m_info.titular));
        }
        confereValidade(c.m_info, agora);
    }
    return c;
}

// Both limits are inclusive: an instant equal to validoDe or validoAte passes. The comparison
// works on instants, while the messages show local time.
void CertificadoA1::confereValidade(const InfoCertificado& i, const QDateTime& agora)
{
    if (agora < i.validoDe)
        throw ErroESocial(QStringLiteral("O certificado digital de %1 ainda não é válido (válido a partir de %2).")
                              .arg(i.titular, i.validoDe.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
    if (agora > i.validoAte)
        throw ErroESocial(QStringLiteral("O certificado digital de %1 está vencido desde %2.")
                              .arg(i.titular, i.validoAte.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
}

QByteArray CertificadoA1::certificadoPem() const
{
    BIO* b = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(b, m_cert.get());
    char* dados = nullptr;
    // The pointer leads into the BIO's own memory, so the bytes are copied into the QByteArray
    // before the BIO is freed.
    const long n = BIO_get_mem_data(b, &dados);
    QByteArray r(dados, int(n));
    BIO_free(b);
    return r;
}

} // namespace zk::esocial
