#pragma once
// The employee and client labels: the rows of each label screen (folder
// labels of the queued admissions, birthdays of a month over every client,
// clients, the mail merge and the graphic folder labels), the two "A partir
// do nome:" rules, the copies, the text-mode pages of the dot-matrix labels
// with their job, and the pages of the two graphic label sheets. Loaders read
// the database and throw zk::DbError; nothing is written.

#include "core/GeralTextos.h"
#include "core/Progresso.h"
#include "platform/data/Connection.h"
#include "platform/dotmatrix/EscP.h"
#include "platform/dotmatrix/PaginaTexto.h"
#include "platform/report/PreparedReport.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <optional>

namespace Etiquetas {

inline const QString SemRegistros = QStringLiteral("Não há registros nestes parâmetros");
inline const QString SemAdmissionais = QStringLiteral("Não existem etiquetas admissionais");
inline const QString CopiasInvalidas = QStringLiteral("Quantidade de Cópias deve ser maior que 0.");
inline const QString SelecioneEmpregado = QStringLiteral("Favor selecionar pelo menos um empregado.");
inline const QString SelecioneCliente = QStringLiteral("Favor selecionar pelo menos um cliente.");
inline const QString TituloTrabalho = QStringLiteral("VELMORAWORK - Aso Matricial");
inline const QString TituloGrafica = QStringLiteral("Etiqueta de Empregados - Mala Direta");
inline const QString EsperaGerando = QStringLiteral("Gerando Etiquetas...");
inline const QString EsperaImprimindo = QStringLiteral("Processando Etiquetas de Clientes...");
inline const QString EsperaEtiquetas = QStringLiteral("Processando etiquetas...");

// The wait window's bar follows the rows read; only the birthdays' read
// stops at a cancel.
using Progresso = zk::Progresso;

// The refusal of a copies box: nothing when it is above 0.
std::optional<QString> recusaCopias(int copias);

// "12345678901" -> "123.456.789-01"; an empty CPF gives the bare mask.
QString cpfFormatado(const QString& cpf);
// "01234567" -> "01234-567".
QString cepFormatado(const QString& cep);

// Folder labels and mail merge: the typed text and the name, each trimmed and
// cut or padded to 80 characters, compared by code; kept only when the text
// sorts strictly before the name. An empty text keeps everyone.
bool passaNomePasta(const QString& aPartirDe, const QString& nome);

// Birthday and client labels, on rows sorted by name: the leading rows whose
// name sorts before the text (in the same Portuguese order) are dropped; an
// equal name stays.
template <class Linha> void descartaAntesDoNome(QVector<Linha>& linhas, const QString& aPartirDe)
{
    const auto fim = std::find_if(
        linhas.begin(), linhas.end(), [&](const Linha& l) { return Geral::ComparaTexto(l.nome, aPartirDe) >= 0; });
    linhas.erase(linhas.begin(), fim);
}

// By name in the Portuguese order; equal names keep their order (the fillers
// stay first).
template <class Linha> void ordenaPorNome(QVector<Linha>& linhas)
{
    std::stable_sort(
        linhas.begin(), linhas.end(), [](const Linha& a, const Linha& b) { return Geral::MenorTexto(a.nome, b.nome); });
}

// Each label `copias` times, one after the other.
template <class Linha> QVector<Linha> comCopias(const QVector<Linha>& linhas, int copias)
{
    QVector<Linha> r;
    r.reserve(linhas.size() * std::max(copias, 1));
    for (const Linha& l : linhas)
        for (int i = 0; i < std::max(copias, 1); ++i)
            r.append(l);
    return r;
}

// A folder label of a queued admission (models 1 and 2).
struct Pasta {
    int idCliente = 0;
    QString cliente;
    int idEmpregado = 0;
    QString nome;
    QString codigoEspecial; // model 2: employee code "-" client id
    QString cpf; // model 2: formatted
};
// Whether any client has a queued admission label not yet produced.
bool haEtiquetasAdmissionais(zk::data::Connection& c);
// The client's queued admission labels (only those not produced when
// `somenteAdmissionais`), employees that no longer exist skipped, the name
// rule applied, sorted by name.
QVector<Pasta> pastas(zk::data::Connection& c, int idCliente, bool somenteAdmissionais, const QString& aPartirDe,
    const Progresso& progresso = {});

// A birthday label: one per client and employee.
struct Aniversariante {
    int idCliente = 0;
    QString cliente;
    int idEmpregado = 0;
    QString nome;
    int idSetor = 0;
    QString setor;
    int idFuncao = 0;
    QString funcao;
    QString endereco;
    QDate nascimento;
};
struct Aniversariantes {
    QVector<Aniversariante> linhas;
    bool cancelado = false; // the rows read so far are kept
};
// Every active employee of every client born in `mes` (1-12), sorted by name.
Aniversariantes aniversariantes(zk::data::Connection& c, int mes, const Progresso& progresso = {});
// "Processando Aniversariantes do Mes de MARÇO..."
QString esperaAniversariantes(int mes);

// A client label.
struct Cliente {
    int idCliente = 0;
    QString nome;
    QString endereco;
    QString cepCidadeEstado;
};
// Every client, sorted by name.
QVector<Cliente> clientes(zk::data::Connection& c, const Progresso& progresso = {});

// A mail-merge label of a queued admission.
struct MalaDireta {
    int idCliente = 0;
    QString cliente;
    int idEmpregado = 0;
    QString nome;
    QString funcao;
    int idSetor = 0;
    int idFuncao = 0;
    QString endereco;
    QString bairro;
    QString cepCidadeEstado; // "01234-567-CITY-UF"
};
// Every queued admission label of the client, whatever it holds, the folder
// name rule applied, sorted by name.
QVector<MalaDireta> malaDireta(
    zk::data::Connection& c, int idCliente, const QString& aPartirDe, const Progresso& progresso = {});

// The graphic folder labels' pick list: every employee of the client.
struct Escolha {
    int idEmpregado = 0;
    QString nome;
};
QVector<Escolha> empregadosDoCliente(zk::data::Connection& c, int idCliente);
// A graphic folder label.
struct PastaGrafica {
    QString cliente;
    QString nome;
};
// `saltar` empty labels (client "." and no name) first, then a label per
// ticked name that passes the folder name rule, sorted by name.
QVector<PastaGrafica> pastasGraficas(
    const QString& cliente, const QStringList& ticados, int saltar, const QString& aPartirDe);

// The dot-matrix pages, one label a page, accents removed (the preview
// shows what prints).
QVector<zk::dotmatrix::PaginaTexto> paginasModelo1(const QVector<Pasta>& linhas);
QVector<zk::dotmatrix::PaginaTexto> paginasModelo2(const QVector<Pasta>& linhas);
QVector<zk::dotmatrix::PaginaTexto> paginasAniversariantes(const QVector<Aniversariante>& linhas);
QVector<zk::dotmatrix::PaginaTexto> paginasClientes(const QVector<Cliente>& linhas);
// The label job's options: the code page of the installation, draft at 10
// characters per inch, 6 lines per inch, 9-line pages, no accents.
zk::dotmatrix::OpcoesEscP opcoesEtiquetas(zk::dotmatrix::PaginaCodigo codigo);

// The graphic label sheets (A4, two columns).
zk::report::PreparedReport relatorioMalaDireta(const QVector<MalaDireta>& linhas);
zk::report::PreparedReport relatorioPastasGraficas(const QVector<PastaGrafica>& linhas);

} // namespace Etiquetas
