#pragma once
// Rules of the client listing without widgets: the listing's statement from
// the options of "Listagem de Clientes", one plain row per client (the codes,
// masks and names the templates and the spreadsheet show), the sorts of the
// templates, the client and employee spreadsheet rows, and the deactivation
// of idle clients.
//
// Every row is built from a few grouped statements over all clients (counts,
// latest record, contract due date) instead of look-ups per client. Database
// failures throw zk::DbError; nothing here writes except desativa().

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace zk::data {
class Connection;
}

namespace ListagemClientes {

// The options of the dialog, by item index as the dialog shows them.
struct Filtros {
    int situacao = 0; // 0 active, 1 inactive, 2 and 3 all
    int tipoCliente = 3; // 0 coordinated, 1 partnership, 2 not informed, 3 all
    int tipoMedico = 0; // 0 all, 1 standard, 2 specific (both coordinated)
    QString estado; // empty: any state
    int cidade = 0; // CIDADES.ID_CIDADE; 0: any city
    QDate dataInicial; // registration from that day on (invalid: open)
    QDate dataFinal; // registration up to that whole day (invalid: open)
    bool geraESocial = false;
    bool enviaESocial = false;
    bool enviaS2221 = false;
    bool registroCRM = false;
    QString ordem = QStringLiteral("RAZAO_SOCIAL"); // the registry's search column; others fall back to the name
};

struct Contexto {
    QString clienteAvulso; // TDMBase::Cliente_Avulso_Particular
    int medicoCoordenadorPadrao = 0; // PARAMETROS.MEDICO_COORDENADOR of the operator's row
};

// One listing row; the export row adds the trade name.
struct Linha {
    int idCliente = 0;
    QString razaoSocial, fantasia, endereco, bairro, cep, cidade, estado, telefone;
    int qtdFunc = 0;
    int qtdVidas = 0;
    QString contato, homePage, cnpjCpfFormatado, inscEstadual, email;
    QString cnaeFormatado, cnaeDescricao, risco, grupo;
    QString setorEconomicoCodigo, setorEconomico;
    QString obs, responsavel, nit;
    int idHolding = 0;
    QString descHolding;
    QString tipoCliente; // e.g. "(COO)-(PAD)"
    QString coordenado; // "S" / "N"
    QString tipoCoordenador; // "P" / "E"
    int idMedicoCoordenador = 0;
    QString medicoCoordenador;
    QDate dataUltimoAtendimento; // invalid: no record
    QDate vencimentoContrato; // the latest DATA_FIM of the client's contracts; invalid: none
};

// The client-type code: first part "-" second part; the walk-in client is
// "(.)-(.)".
QString tipoCliente(bool avulso, const QVariant& coordenacaoTipo, const QString& tipoMedicoCoordenador);
// The code is shown white on red: the walk-in client or a missing part.
bool destacado(const QString& tipoCliente);
// 11 characters get the CPF mask, 14 the CNPJ mask (letters of an
// alphanumeric CNPJ kept); a text with "." or "/" or of another length is
// returned as stored.
QString cnpjCpfFormatado(const QString& armazenado);
// "74000000" -> "74000-000"; an empty postcode -> "-".
QString cep(const QString& armazenado);
// "S/ ATEND." without a record, else dd/MM/yyyy.
QString ultimoAtendimento(const QDate& data);

// The listing statement and its parameters (conditions in the dialog's
// order, the order column from the registry's fixed list).
struct Consulta {
    QString sql;
    QVariantMap parametros;
};
Consulta consulta(const Filtros& f);

// The rows of the listing, in the statement's order. `continua` is called
// after each row (done, total) and ends the build when it returns false
// (then `cancelado` is set and the rows so far are returned).
using Progresso = std::function<bool(int feitos, int total)>;
QList<Linha> linhas(zk::data::Connection& c, const Filtros& f, const Contexto& ctx, const Progresso& continua = {},
    bool* cancelado = nullptr);

// The templates' sorts.
enum class Agrupamento { Nenhum, SetorEconomico, Holding };
enum class Ordem { Nome, Vidas, UltimaFicha }; // Vidas and UltimaFicha sort every key descending
void ordena(QList<Linha>& linhas, Agrupamento agrupamento, Ordem ordem);

// The client spreadsheet: its 33 titles and the rows' texts in that order.
QStringList titulosPlanilhaClientes();
QList<QStringList> planilhaClientes(const QList<Linha>& linhas);

// The employee spreadsheet of a client: its 12 titles and the active
// employees that have their sector and function, by name.
QStringList titulosPlanilhaEmpregados();
QList<QStringList> planilhaEmpregados(zk::data::Connection& c, int idCliente);

// The idle-client deactivation.
// The cut-off: `agora` minus whole months.
QDateTime corte(const QDateTime& agora, int meses);
// Active clients whose latest record, latest PPRA recognition and latest
// activities of the latest PPRA and PCMSO schedules are all earlier than the
// cut-off (a missing date counts as earlier), leaving out the walk-in client,
// every operator's current client (PARAMETROS.CLIENTE_ATUAL) and clients
// registered at or after the cut-off. By id.
QList<int> candidatosDesativacao(zk::data::Connection& c, const QDateTime& corte, const QString& clienteAvulso);
// Sets ATIVO to "N" for every id in one transaction. `continua` is called
// after each client; false rolls everything back and returns false. A
// database failure rolls back and throws. True when all were written.
bool desativa(zk::data::Connection& c, const QList<int>& ids, const Progresso& continua = {});

} // namespace ListagemClientes
