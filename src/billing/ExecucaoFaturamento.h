#pragma once
// Private to the billing run: the state one run shares between its phases
// (Faturamento.cpp drives them; ExamesFaturamento, ServicosFaturamento and
// TotaisFaturamento fill the tables).

#include "billing/Faturamento.h"
#include "billing/OrdemPorChaves.h"
#include "core/GeralDocumentos.h"
#include "core/GeralPrecos.h"
#include "platform/data/Sql.h"

#include <QHash>
#include <QSet>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace Faturamento::detail {

// Client columns of a line from a row read with the client's columns.
struct DadosCliente {
    QString razaoSocial, endereco, bairro, cep, cnpj, cnae, telefone, email;
    QString optanteSimples, faturamentoExterno, nomeHolding;
    int idHolding = 0;
    int idRepresentante = 0; // read by id only (leClientes)
};

struct Medico {
    QString nome;
    bool inativo = false; // INATIVO = 1
};

struct Execucao {
    zk::data::Connection& c;
    const Contexto& ctx;
    const OpcoesFaturamento& o;
    Tabelas& t;
    Periodo periodo;
    // PARAMETROS_GERAIS switches.
    int faturamentoPorConvenios = 0;
    int avulsoCadastrado = 0;
    int informarQtdParcelas = 0;
    // Installation settings.
    bool varianteCortesia = false;
    bool varianteFaturarGuia = false;
    bool varianteFaturarExceto = false;
    std::unique_ptr<Geral::CalculoPreco> precos;
    // The name of the walk-in person of a line, for the daily table: by
    // (client, employee) the employee's NOME_CLIENTE, by one-off client its
    // RAZAO_SOCIAL, as the clinical pass read them.
    QHash<qint64, QString> nomeClienteEmpregado;
    QHash<int, QString> nomeClienteAvulso;
    // The rows a month repeats on thousands of lines, read once per key
    // (leClientes and the like): a line's client columns, physician,
    // clinic responsible and one-off client.
    QHash<int, DadosCliente> clientes;
    QHash<int, Medico> medicos;
    QHash<int, QString> responsaveis;
    QHash<int, QString> clientesAvulsos;
    zk::Progresso progresso; // the caller's: texts, bar and cancel request
    bool cancelado = false;

    bool cortesiaSeAplica() const { return faturamentoPorConvenios >= 1 || varianteCortesia; }
    bool filtrosFaturarSeAplicam() const { return faturamentoPorConvenios >= 1 || varianteFaturarExceto; }
    bool ehAvulso(int idCliente) const { return ctx.idClienteAvulso > 0 && idCliente == ctx.idClienteAvulso; }
};

inline qint64 chaveEmpregado(int idCliente, int idEmpregado)
{
    return (qint64(idCliente) << 32) | quint32(idEmpregado);
}

// A selection condition and its parameters, built from fixed texts only.
struct Filtro {
    QString sql;
    zk::data::Params params;
    void e(const QString& condicao) { sql += QStringLiteral(" AND ") + condicao; }
    void e(const QString& condicao, const QString& nome, const QVariant& v)
    {
        e(condicao);
        params.insert(nome, v);
    }
    // "coluna IN (:P0, :P1, ...)", one parameter per value, in groups the
    // engine accepts; an empty list matches nothing.
    void emLista(const QString& coluna, const QString& prefixo, const QList<QVariant>& valores, bool negado = false);
};

// The scope and the eSocial filter both passes share.
void filtroEscopo(Execucao& x, Filtro& f);
// The clients billed (one client, a holding or the selection); the client
// column is one of the run's fixed aliases ("f.ID_CLIENTE", "c.ID_CLIENTE").
void filtroClientes(Execucao& x, Filtro& f, const QString& colunaCliente);
// Wait window progress; false when the operator cancelled.
bool progresso(Execucao& x, qsizetype i, qsizetype total);

void copiaCliente(const DadosCliente& d, LinhaFatura& l);
// The client columns of a row whose column `k` is c.RAZAO_SOCIAL, followed by
// ENDERECO, BAIRRO, CEP, CNPJ_CPF, CNAE, TELEFONE, E_MAIL, RETER_IRRF,
// FATURAMENTO_EXTERNO, ID_HOLDING and the holding's DESCRICAO.
template <typename Linha> DadosCliente dadosClienteDe(const Linha& r, int k);
// The keys of `ids` not read yet, read into the run's maps: one statement
// per group of keys (a key without a row stays out).
void leClientes(Execucao& x, const QSet<int>& ids);
void leMedicos(Execucao& x, const QSet<int>& ids);
void leResponsaveis(Execucao& x, const QSet<int>& ids);
void leClientesAvulsos(Execucao& x, const QSet<int>& ids);
QString formataCep(const QString& cep);
// The line's texts cut to their widths.
void ajustaLarguras(LinhaFatura& l);

QString textoDe(const QVariant& v); // null: empty; CHAR padding trimmed on the right
int inteiroDe(const QVariant& v);
QDate dataDe(const QVariant& v);
Moeda moedaDe(const QVariant& v);

template <typename Linha> DadosCliente dadosClienteDe(const Linha& r, int k)
{
    DadosCliente d;
    d.razaoSocial = textoDe(r.value(k));
    d.endereco = textoDe(r.value(k + 1));
    d.bairro = textoDe(r.value(k + 2));
    d.cep = formataCep(textoDe(r.value(k + 3)));
    // By the length of the number: a CPF keeps its own mask.
    d.cnpj = Geral::FormataCPFCNPJ(textoDe(r.value(k + 4)));
    d.cnae = textoDe(r.value(k + 5));
    d.telefone = textoDe(r.value(k + 6));
    d.email = textoDe(r.value(k + 7)).toLower();
    d.optanteSimples = inteiroDe(r.value(k + 8)) < 1 ? QStringLiteral("SIM") : QStringLiteral("NÃO");
    d.faturamentoExterno = inteiroDe(r.value(k + 9)) >= 1 ? QStringLiteral("SIM") : QStringLiteral("NÃO");
    d.idHolding = inteiroDe(r.value(k + 10));
    d.nomeHolding = textoDe(r.value(k + 11));
    return d;
}

QString descricaoParcela(const QString& descricao, const QSqlRecord& r, int informarQtdParcelas);
std::vector<LancamentoParte> ProcessaItensParteDe(zk::data::Connection& c);

// The phases.
void LancaServicoEParte(Execucao& x);
// Returns the number of records its selection found.
qsizetype passaClinica(Execucao& x);
void passaComplementar(Execucao& x);
void vidas(Execucao& x);
void diario(Execucao& x);
// Adds the rows of one pass's lines not yet in the table, unsorted.
void responsaveis(Execucao& x, bool complementares);
// The table by date, employee, record and exam. Its rows are unique in
// those keys, so sorting once after both passes gives the order a sort
// after each pass would.
void ordenaResponsaveis(Execucao& x);
void totais(Execucao& x);
void resumos(Execucao& x);
void fechamento(Execucao& x);

} // namespace Faturamento::detail
