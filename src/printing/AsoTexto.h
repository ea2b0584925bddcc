#pragma once
// The ASO printed ahead of the exam in text mode, on the continuous forms of
// a dot-matrix printer: every field at the line and column of the layout
// row (ASO_CONFIGURACAO), one page per employee, built in the page's cell
// buffer so the layout's lines may come in any order. The field texts are
// pure; the loaders read the database and throw zk::DbError.

#include "platform/data/Connection.h"
#include "platform/dotmatrix/EscP.h"
#include "platform/dotmatrix/PaginaTexto.h"
#include "platform/dotmatrix/Saida.h"
#include "printing/ExamesDevidos.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

namespace AsoTexto {

using zk::dotmatrix::PaginaTexto;

inline constexpr int kLinhasPagina = 51;
inline constexpr int kColunasPagina = 80;
inline constexpr int kLarguraQuebra = 88; // what the form's risk and exam boxes hold
inline constexpr int kLinhasRiscos = 5;
inline constexpr int kLinhasExames = 8;
inline const QString kTituloTrabalho = QStringLiteral("VELMORAWORK - Aso Preenchido");
inline const QString kSemLayout = QStringLiteral("Aso não configurado.\nConfigure o Aso colocando linhas e colunas "
                                                 "para impressão\natravés da Página Secundário em Parâmetros do "
                                                 "Sistema.");
inline const QString kNaoInformado = QStringLiteral(" Não Informado");

struct Posicao {
    int linha = 0;
    int coluna = 0;
};
struct Layout {
    Posicao nome, nascimento, empresa, estadoCivil, funcao, setor, documento, tipoExame, riscos, exames, apto, inapto,
        emissao, dataExame, proxPeriodico, medicoExaminador, nomeDeclaracao, medicoCoordenador, mensagem;
};
// The first layout row; nothing when the table is empty.
std::optional<Layout> layout(zk::data::Connection& c);

// The PARAMETROS_GERAIS switches of the text ASO.
struct Configuracao {
    bool modeloNovo = false; // ASO_MODELO_NOVO > 0
    bool naoMostrarRiscos = false; // ASO_PADRAO_NAO_MOSTRAR_RISCOS > 0
    bool naoMostrarExaminador = false; // ASO_NAO_MOSTRAR_MEDICO_EXAMIN > 0
    bool ausenciaNaoMostrar = false; // AUSENCIA_DE_RISCOS_NAO_MOSTRAR set and not 0
    QString mensagem; // ASO_MENSAGEM
};
Configuracao configuracao(zk::data::Connection& c);

// Field texts.
QString nomeEmpregado(const QString& nome, bool modeloNovo); // old model: up to 27 padded to 28
QString estadoCivil(const QString& codigo, const QString& sexo);
QString documento(const QString& rg, const QString& orgao, const QString& ctps);
struct Agente {
    QString idRisco; // the risk group's letter
    QString descricao;
};
// "GROUP(s): agent - agent, GROUP(s): agent"; the absence text when none.
QString textoRiscos(const QVector<Agente>& agentes, bool ausenciaNaoMostrar);
// The agents of a scope group in the risk text's order (group letter, then
// description); none for group 0.
QVector<Agente> agentesDoGrupo(zk::data::Connection& c, int idEscopo);
// Wraps at word boundaries into lines of at most `largura` characters (a
// longer word is split).
QStringList quebraLinhas(const QString& texto, int largura);

// What the run's screen chose.
struct Opcoes {
    ExamesDevidos::Opcoes exames; // kind, dates and the ignore-kind box
    QString tipoExame; // as the screen lists it, e.g. "PERIÓDICO"
    bool naoMostrarNascimento = false;
    QString medicoExaminador; // a physician's name, or kNaoInformado/empty
    QString medicoCoordenador;
    int idClienteSel = 0;
    bool clienteAvulso = false; // the selected client is the walk-in client
};

// The texts of one page.
struct Campos {
    QString nome, nascimento, empresa, estadoCivil, funcao, setor, documento, tipoExame, emissao, dataExame,
        proxPeriodico, medicoExaminador, nomeDeclaracao, medicoCoordenador, mensagem;
    QStringList riscos; // wrapped, all lines
    QStringList exames; // wrapped, all lines
};
// The employee's texts (the group in the employee's client's own last base
// year; every exam of the group's query, with no due test).
Campos campos(zk::data::Connection& c, int idEmpregado, const Opcoes& o, const Configuracao& cfg,
    const ExamesDevidos::Parametros& p);
// The page: the layout's positions, the risk lines (5 at most) and exam lines
// (8 at most) on consecutive lines, the next periodic date left out of a
// dismissal ASO.
PaginaTexto pagina(const Campos& k, const Layout& l, const Configuracao& cfg, bool demissional);

struct Impressao {
    QVector<PaginaTexto> paginas; // the monospace preview
    zk::dotmatrix::Trabalho trabalho; // the ESC/P job of those pages
};
// One page per employee; `cancelar`, asked after each employee's page, stops
// the run there (the pages so far are printed; trabalho.cancelado says so).
Impressao imprime(zk::data::Connection& c, const QVector<int>& empregados, const Opcoes& o, const Layout& l,
    const zk::dotmatrix::OpcoesEscP& escp = {}, const std::function<bool()>& cancelar = {});

// Where the job goes, from the installation settings (core/Instalacao.h):
// into the file of ArquivoAsoMatricial when it is set, else raw to the
// printer queue ImpressoraAsoMatricial (empty: the send is refused with a
// message). The code page of the accents: CodigoPaginaMatricial "437", any
// other value 850.
zk::dotmatrix::Destino destino();
zk::dotmatrix::OpcoesEscP opcoesEscP();
inline const QString kProcessoCancelado = QStringLiteral("Processo Cancelado...");
inline const QString kEsperaTexto = QStringLiteral("Processando Relatório do Próximo Periódico...");

} // namespace AsoTexto
