#pragma once
// The run of the ASO printed ahead of the exam for registered employees,
// without its screen: the employees offered (the active employees of the
// selected client, or of every active client of a holding), the run's checks
// in their order, and the exam grid of the selected employees (one row per
// employee and scope exam, the 18 alphabetical exam columns and the listing
// rows with the marks of the due exams). Each employee's group and due exams
// come from that employee's own client's last base year. Reads only; throws
// zk::DbError, and zk::ValidationError for a refused run.

#include "platform/data/Connection.h"
#include "printing/ExamesDevidos.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <array>
#include <functional>

namespace AsoExterno {

enum class Modo { Cliente, Holding };

struct Empregado {
    int idEmpregado = 0;
    int idCliente = 0;
    int idSetor = 0;
    int idFuncao = 0;
    QString nome;
    bool selecionado = true; // every employee starts ticked
};
// Active employees (not dismissed) of active clients: of the client, or of
// every client of the holding; ordered by name.
QVector<Empregado> empregados(zk::data::Connection& c, Modo modo, int idClienteOuHolding);
// "nenhum registro encontrado.", "1 registro encontrado.", "N registros encontrados."
QString textoEncontrados(int quantidade);

struct Pedido {
    Modo modo = Modo::Cliente;
    bool holdingOuClienteVazio = false; // holding mode with an empty holding or client field
    QVector<Empregado> carregados;
    bool calcularProxPeriodico = false;
    QDate dataExame;
    int cidade = 0;
};
// The checks in the run's order; the selected employees (ticked, by name).
QVector<Empregado> valida(const Pedido& p);

inline constexpr int kColunasGrade = 18;

struct LinhaExame {
    int idEmpregado = 0, idCliente = 0, idSetor = 0, idFuncao = 0, idEscopo = 0;
    QString idExame, razaoSocial, cnpj, nome, descExame, descFuncao, descSetor;
};
struct LinhaListagem {
    int idEmpregado = 0;
    QString razaoSocial, cnpj, nome, descFuncao, descSetor;
    std::array<bool, kColunasGrade> marcas {}; // due exam of that column
};
struct Grade {
    QVector<LinhaExame> exames; // every scope exam of each employee's group
    QStringList colunas; // up to 18 exam descriptions, alphabetical (case ignored)
    QVector<LinhaListagem> listagem; // client mode: by client, name; holding mode: by name
};
// An employee outside the scope gets no rows. The marks compare exam codes.
// `progresso` (when given) hears each of the four steps with the share done,
// 0 to 100, after every row.
using Progresso = std::function<void(int passo, int porcento)>;
Grade grade(zk::data::Connection& c, int idEmpresa, const QVector<Empregado>& selecionados,
    const ExamesDevidos::Opcoes& o, const ExamesDevidos::Parametros& p, Modo modo, const Progresso& progresso = {});
// The wait window's text of step 1 to 4.
QString textoPasso(int passo);

// "Imprimir:", in the screen's order.
enum class Principal { Aso, AsoA4Padrao, Cabecalho, SoListagens };
enum class Acuidade { NaoImprimir, Timbrada, NaoTimbrada };
// The wait window's text while the selection is copied.
QString textoEspera(Principal principal);

// What decides the printouts of a run.
struct Escolha {
    Modo modo = Modo::Cliente;
    Principal principal = Principal::AsoA4Padrao;
    QString asoTipoImpressao; // PARAMETROS_GERAIS.ASO_TIPO_IMPRESSAO, empty when null
    Acuidade acuidade = Acuidade::NaoImprimir;
    bool audiometria = false;
    bool listagemEmpregados = false;
    bool listagemExames = false;
    // Installation variants 08, 10, 17 and 30 for the selected client.
    bool variante08 = false, variante10 = false, variante17 = false, variante30 = false;
};
struct Impressao {
    enum class Tipo { Modelo, Texto, ListagemExames };
    Tipo tipo = Tipo::Modelo;
    QString modelo; // the template (empty for the text-mode ASO)
    QString titulo; // the preview's title
    bool operator==(const Impressao&) const = default;
};
// The printouts of a run, in print order: the main printout (a template, or
// the text-mode ASO on the dot-matrix printer), visual acuity, audiometry,
// the employee listing, and the exam-grid listing (client or holding layout;
// the screen says when it has no rows).
QVector<Impressao> impressoes(const Escolha& e);
inline const QString kSemListagemExames = QStringLiteral("Nenhum empregado relacionado para exames complementares.");

// The listing's marks of column n (1-based) for a row: the check mark where
// the employee is due the exam ("1"), the dash where not; neither under a
// column without heading.
struct MarcaColuna {
    bool marca = false;
    bool traco = false;
};
MarcaColuna marcaColuna(const QString& titulo, const QString& inclusao);
// The column of a listing mark object ("Picture7", "tr07"); 0 for any other.
int colunaDoObjeto(const QString& nome);

// One row of the run's selection (the dataset of the templates that print a
// page or a copy per employee): the registry's fields of the employee, the
// dates split into day, month and year, the exam date and the scope group.
// `nomeCliente` is the client field's text; the walk-in client's employees
// carry their own NOME_CLIENTE instead. Field names as the templates read them (the
// report engine compares them without regard to case).
struct DadosSelecao {
    QDate dataExame;
    QString nomeCliente;
    bool clienteAvulso = false;
};
QStringList camposSelecao();
QVector<QVariantMap> selecao(zk::data::Connection& c, const QVector<Empregado>& selecionados, const DadosSelecao& d);

} // namespace AsoExterno
