#pragma once
// The two listings of the billing screen over its period and filters,
// without pricing anything: the clients that had billable work ("Lista
// Empresas": exams, instalments due, separate entries, one mark each) and
// the complementary exams scheduled ("Lista Exames", one line per exam of a
// record). Periods are the run's whole days [start, end + 1 day) for every
// pass; a listing by selection takes the ids of the options (the program's
// selection), bound one parameter each. Refusals come back as texts.
// Database errors propagate as zk::DbError.

#include "billing/Faturamento.h"

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace Faturamento {

struct LinhaListaEmpresa {
    int IdCliente = 0;
    QString RazaoSocial;
    bool Exames_Aso_Compl = false;
    bool Servicos = false;
    bool Fat_a_parte = false;
};

struct LinhaListaExame {
    QString DescExame;
    QString Paciente;
    QString Doc_Cod;
    int IdCliente = 0;
    QString RazaoSocial;
    QString cnpj_cpf;
    QDate DataLaudo;
    int IdEmpregado = 0;
    int IdFichaMedica = 0;
    QString CodExame;
};

enum class OrdemListaExames { Exame, Empregado, Empresa }; // rgOrdemListaExames

inline const QString kSemRegistros = QStringLiteral("Não há registros nestes parâmetros");

struct ListaEmpresas {
    std::optional<QString> recusa; // bad dates or nothing found
    std::vector<LinhaListaEmpresa> linhas; // by name
};
struct ListaExames {
    std::optional<QString> recusa;
    std::vector<LinhaListaExame> linhas;
};

// The clinic's header lines and the period lines the listings print.
struct CabecalhoListagem {
    QString Nome_Empresa, Endereco, CEP_Cidade_Estado, Telefone;
    QString PERIODO; // "PERÍODO DE ... A ...", with the attendant's line when one is chosen
    QString FiltroeSocial; // the eSocial filter's line, empty without one
};
// The own company's lines (CLINICA), empty without its row.
CabecalhoListagem cabecalhoListagem(
    zk::data::Connection& c, int idEmpresa, const OpcoesFaturamento& o, const QString& nomeAtendente);
QString textoPeriodo(const QDate& inicio, const QDate& fim, const QString& nomeAtendente);
QString textoFiltroESocial(FiltroESocial f);

ListaEmpresas listaEmpresas(
    zk::data::Connection& c, const Contexto& ctx, const OpcoesFaturamento& o, const zk::Progresso& progresso = {});
ListaExames listaExames(zk::data::Connection& c, const Contexto& ctx, const OpcoesFaturamento& o,
    OrdemListaExames ordem, const zk::Progresso& progresso = {});

} // namespace Faturamento
