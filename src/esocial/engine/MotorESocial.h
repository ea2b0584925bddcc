#pragma once
// The eSocial engine: the one interface through which the program converts,
// signs, sends and queries its events. It stands where the event panel
// expects its outside component: the operations below are those the panel
// calls (event XML from TX2, signature, certificate list, batch send, batch
// query, re-query, event download by Id or receipt, version), and its
// settings the properties the panel sets before each of them.
//
// No database and no widget: the caller hands in the TX2 text, the
// certificates of its registry and the settings. Every failure raises
// ErroESocial with a Portuguese text and the technical detail; no password
// or key ever appears in one.

#include "esocial/engine/Certificado.h"
#include "esocial/engine/Comunicacao.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zk::esocial {

// A certificate of the program's registry: a name, the PKCS#12 and its password.
struct CertificadoRegistrado {
    QString nome;
    QByteArray pkcs12;
    QByteArray senha;
};

// The Id of an event's XML (signed or not): its event element's Id
// attribute; empty when the text is not an event.
QString idDoEvento(const QByteArray& evento);

// Web-service addresses of one environment.
struct Enderecos {
    QString envio;
    QString consulta;
    QString download;
};

class MotorESocial {
public:
    MotorESocial();

    // The program's version, "a.b.c.d".
    static QString versao();

    // --- properties
    QString pastaTemplates; // the TX2 templates (the program's TX2/)
    QString pastaEsquemas; // the schemas (the program's esocial/)
    QString versaoManual; // "S.01.03.00"
    QString cpfCnpjTransmissor;
    QString cpfCnpjEmpregador;
    int ambiente = 2; // 1 production, 2 restricted production
    QString nomeCertificado; // which registered certificate signs and sends
    QString caBundle; // CA file for the service's TLS certificate
    int tempoLimiteMs = 60000; // whole request
    int tempoConexaoMs = 15000;
    qint64 limiteRetorno = 8LL * 1024 * 1024; // bytes of an answer
    // Addresses per environment; empty: the installation settings.
    std::optional<Enderecos> enderecos;
    // The clock (tests fix it).
    std::function<QDateTime()> relogio;

    void defineCertificados(QList<CertificadoRegistrado> certificados)
    {
        m_certificados = std::move(certificados);
        m_aberto.reset();
    }

    // The template of an event ("S-2220": pastaTemplates/TX2_S-2220.TXT).
    QString arquivoTemplate(const QString& leiaute) const;

    // --- operations
    // Names of the registered certificates (the holder's name when none given).
    QStringList listarCertificados() const;
    QString listarCertificados(const QString& delimitador) const;
    QList<InfoCertificado> infoCertificados() const;

    QByteArray gerarXmlPorTx2(const QString& tx2) const;
    // The same with the Id's 5-digit sequence (1 to 99999) drawn by the
    // caller from a source every desk shares, so two desks building events
    // of one employer in the same second never give them the same Id.
    QByteArray gerarXmlPorTx2(const QString& tx2, int sequenciaId) const;
    QByteArray assinarEvento(const QByteArray& xml) const;
    RetornoESocial enviarLoteEventos(const QByteArray& eventoAssinado, int grupo = 2) const;
    RetornoESocial consultarLoteEventos(const QString& idLote) const;
    // No government counterpart: a plain new query of the batch.
    RetornoESocial reconsultarLoteSefaz(const QString& idLote) const;
    RetornoESocial consultarIdEvento(const QString& idEvento) const;
    RetornoESocial consultarEventoPorRecibo(const QString& recibo) const;

    // The addresses in use for the current environment.
    Enderecos enderecosEmUso() const;
    // The installation's addresses for an environment (restricted
    // production defaults to the WSDLs' addresses; production has none).
    static Enderecos enderecosInstalacao(int ambiente);
    static QString caBundleInstalacao();

private:
    CertificadoA1 certificado() const;
    QByteArray chama(Servico s, const QString& url, const QByteArray& corpo, const CertificadoA1& c) const;

    QList<CertificadoRegistrado> m_certificados;
    // The last certificate opened (opening a PKCS#12 derives its keys from
    // the password, slower than a signature); its validity is checked at
    // every use.
    struct Aberto {
        QString nome;
        QByteArray pkcs12;
        QByteArray senha;
        CertificadoA1 certificado;
    };
    mutable std::optional<Aberto> m_aberto;
};

} // namespace zk::esocial
