#pragma once
// Rules of the employee listings, without widgets: the listing of the
// selected client (TfrmEmpregadosCadImp: its checks in order, its statement
// and the rows of its report with the record-text filter and the latest
// clinical exam), the listings across clients (TfrmEmpregadosCadImpCli: the
// total of lives, the birthday listings and the employee rows) and the
// report variables both screens compute.
//
// Statements come from fixed clauses: sectors, functions, clients and
// holdings are chosen by id, every value is a bound parameter and the
// record-text filter is a CondicoesFicha set. A refused check throws
// zk::ValidationError with the operator's text; a database failure throws
// zk::DbError.

#include "core/CondicoesFicha.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <functional>
#include <optional>
#include <vector>

namespace zk::data {
class Connection;
}

namespace ListagemEmpregados {

using zk::data::Connection;

// "Imprimir" / "Status" items.
enum Status { Ativos = 0, Demitidos, Readmitidos, Transferidos, TodosStatus };
// "Sexo" items.
enum Sexo { TodosSexos = 0, Masculino, Feminino };
// Presence filter of the CPF and of the registration number.
enum Presenca { Indiferente = 0, ComValor, SemValor };

// "até a pasta" that removes the upper folder bound.
inline constexpr qlonglong kSemPastaFinal = 9999999999LL;
inline constexpr qlonglong kPastaFinalInicial = 999999999LL;

// A sector or function choice: all, one, or several ("Mais de um...").
struct Escolha {
    bool varios = false; // "Mais de um..." / "Mais de uma..."
    QVector<int> codigos; // empty and not `varios`: all
};

// The filters every listing shares.
struct Filtros {
    Status status = Ativos;
    Sexo sexo = TodosSexos;
    bool admissaoNula = false;
    bool filtrarPastas = false;
    qlonglong pasta1 = 0;
    qlonglong pasta2 = kPastaFinalInicial;
};

// Listing of the selected client -------------------------------------------

enum Tipo { PorSetor = 0, PorFuncao, Sintetico, Analitico };
enum Ordem { OrdemNome = 0, OrdemCodigo, OrdemPasta };

struct FiltroCliente {
    int idCliente = 0;
    Escolha setores;
    Escolha funcoes;
    Filtros comum;
    Presenca cpf = Indiferente;
    Presenca matricula = Indiferente;
    bool periodoAtivo = false;
    QDate dataInicial, dataFinal; // invalid: not set
    bool filtrarFicha = false;
    CondicoesFicha::Conjunto ficha;
    Tipo tipo = PorSetor;
    Ordem ordem = OrdemNome; // "Sintético" and "Analítico"
    bool mostrarUltimoExame = false;
};

// The checks of "&Confirma filtro", in the screen's order. Throws
// zk::ValidationError with the message and the control to focus
// ("edtDataInicial", "edtDataFinal", ...).
void valida(const FiltroCliente& f);

// One row of the report table (mdRelatorio).
struct Linha {
    int idCliente = 0;
    int codigo = 0;
    QString nome;
    int codigoSetor = 0, codigoFuncao = 0;
    QString descSetor, descFuncao;
    QString demitido, cpf, nit, rg, rgOrgao, rgEstado, sexo, matricula;
    int nrPasta = 0;
    QDate nascimento, admissao, demissao;
    QString ultimoExame; // with "Mostrar último exame clínico realizado"
    QDate dataUltimoExame;
    // Across clients only.
    QString razaoSocial, endereco, bairro, telefone;
    int cidade = 0;
};

// "S E M  F I C H A": the latest-exam column of an employee without record.
QString semFicha();

// The rows of the listing in the report's order. Runs valida() first.
std::vector<Linha> linhas(Connection& c, const FiltroCliente& f);

// Listings across clients --------------------------------------------------

struct FiltroClientes {
    bool holding = false; // "Opção" "Holding"
    int idHolding = 0;
    int idCliente = 0; // 0: "Todos"
    int setor = 0; // one client only; 0: "Todos"
    int funcao = 0; // 0: "Todas"
    Filtros comum;
    int idAvulso = 0; // "Ignorar cliente tipo": the walk-in client left out; 0: none
};

// "Total de Vidas": one counting statement (sex and folders do not count).
int totalVidas(Connection& c, const FiltroClientes& f);

// "Aniversariantes": a month, or a day-and-month range that may cross the
// year end.
struct Aniversarios {
    int mes = 0; // 1..12: the month listing; 0: the range below
    int diaIni = 1, mesIni = 1, diaFim = 31, mesFim = 12;
};

struct Aniversariante {
    int idCliente = 0;
    QString descCliente;
    int idEmpregado = 0;
    QString nome;
    int idSetor = 0, idFuncao = 0;
    QString descSetor, descFuncao;
    int idPasta = 0;
    QDate dataAniv;
    QString mesAnoAniv; // "DD/MM"
    QString telefone, endereco;
};

// Called after each employee with the share done (0..100); false cancels.
using Progresso = std::function<bool(int)>;

struct ResultadoAniversarios {
    std::vector<Aniversariante> linhas; // by client name, then from the range's start, then name
    bool cancelado = false;
};

// The birthday listing. Throws zk::ValidationError "Pasta final menor que
// pasta inicial." for a reversed folder range.
ResultadoAniversarios aniversariantes(
    Connection& c, const FiltroClientes& f, const Aniversarios& a, const Progresso& progresso = {});

enum TipoClientes { CliPorSetor = 0, CliPorFuncao, CliSintetico, CliAnalitico };

// The employee listing across clients: employees of active clients only (a
// client without employees adds no row), in the order of the type.
std::vector<Linha> linhasClientes(Connection& c, const FiltroClientes& f, TipoClientes tipo, bool naoAgrupar);

// The client box: "Todos" (id 0) and every active client by name, names cut
// to 70 characters; the holding list by description.
struct Opcao {
    int id = 0;
    QString texto;
};
QVector<Opcao> clientesAtivos(Connection& c);
QVector<Opcao> holdings(Connection& c);
QString razaoSocial(Connection& c, int idCliente); // empty when none

// Report variables -----------------------------------------------------------

QString rgCompleto(const QString& rg, const QString& orgao); // trimmed RG "-" trimmed issuer
QString cpfFormatado(const QString& cpf); // "123.456.789-01"; "..-" for an empty one
std::optional<QDate> dataDemissao(const Linha& l); // the date only for DEMITIDO "S"
QString mesRefAniv(const Aniversarios& a); // "Mes Ref.: MAIO" / "Ref. Período de 15 de dezembro e 15 de janeiro"
QString tituloAniversarios(const Aniversarios& a);
// The clinic's line: name, address, district, city, state and phone joined by "-".
QString nomeEmpresa(Connection& c, int idEmpresa);

} // namespace ListagemEmpregados
