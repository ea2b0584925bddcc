#pragma once
// The operator's selected client (the F2 client) and its context: the name,
// CNPJ/CPF (normalised: digits and upper-case letters, so an alphanumeric
// CNPJ survives), the TOTVS key of its XML files, whether its eSocial events
// are generated and the start of its eSocial obligations, always read
// together from the client's row, and its PPRA of the latest base year.
// TDMBase owns the one instance (TDMBase::cliente()); every change of the
// selection goes through `seleciona` and is announced once by `mudou`,
// which the main window's panels follow. Nothing is stored in the
// parameter row here: Seletores::GravaClienteAtual does that.
//
// Reads let database errors through (zk::DbError) and then leave the state
// as it was.

#include "platform/data/Connection.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <optional>

class Sessao;

class ClienteSelecionado : public QObject {
    Q_OBJECT
public:
    struct Contexto {
        int id = 0;
        bool existe = false; // a CLIENTE row was found
        QString razaoSocial; // trimmed
        QString cnpjCpf; // Geral::NormalizaCNPJ of CNPJ_CPF
        QString chaveXML; // TOTVS group + company + branch, each trimmed
        bool gerarEventos = false; // GERAR_EVENTOS_DO_ESOCIAL >= 1
        int grupoeSocial = 0;
        QDate inicioeSocial; // Geral::DataInicioESocial of the group
        // The client's PPRA of the latest base year and that year; 0 when none.
        int idPPRA = 0;
        int ultimoAnoBasePPRA = 0;
        bool operator==(const Contexto&) const = default;
    };

    explicit ClienteSelecionado(zk::data::Connection& c, QObject* parent = nullptr);

    int id() const { return m_ctx.id; }
    const QString& razaoSocial() const { return m_ctx.razaoSocial; }
    const QString& cnpjCpf() const { return m_ctx.cnpjCpf; }
    const QString& chaveXML() const { return m_ctx.chaveXML; }
    bool gerarEventos() const { return m_ctx.gerarEventos; }
    // Null when the client has no row.
    QDate inicioeSocial() const { return m_ctx.inicioeSocial; }
    const Contexto& contexto() const { return m_ctx; }
    // The risk programme context, read with the rest before every action.
    int idPPRA() const { return m_ctx.idPPRA; }
    int ultimoAnoBasePPRA() const { return m_ctx.ultimoAnoBasePPRA; }

    // Makes `idCliente` the selected client and reads its whole context; 0
    // selects none. A client without a row (deleted meanwhile) is refused
    // with a zk::Error and the selection stays.
    void seleciona(int idCliente);
    // Takes a stored selection (the parameter row's CLIENTE_ATUAL): a client
    // deleted since stays selected with an empty context, as it was stored.
    void carrega(int idCliente);
    // Reads the selected client's context again.
    void recarrega() { carrega(m_ctx.id); }
    // The walk-in client generates no eSocial events, whatever its row says.
    void semEventoseSocial();

    // The context of one client, read from its row (empty texts and false
    // when there is none).
    static Contexto le(zk::data::Connection& c, int idCliente);
    // The parameter row of the session's company and operator: its
    // CLIENTE_ATUAL becomes the selected client, and its
    // AGENDAMENTO_MEDICO_ATUAL (the selected professional) comes back.
    // Without a row the selection stays, only its context is read again,
    // and nothing comes back.
    std::optional<int> recarrega(const Sessao& s);
    // STATUS_FINANCEIRO of the active client row, trimmed ("" when none).
    static QString statusFinanceiro(zk::data::Connection& c, int idCliente);

signals:
    // The selection or its context changed (once per change).
    void mudou();

private:
    void aplica(const Contexto& ctx);

    zk::data::Connection& m_c;
    Contexto m_ctx;
};
