/*
 * Sets up the registry screen for the CNAE table and manages a code that is also the key. meCodigo
 * is filled by hand and not through the binder: during an inclusion validaGravacao() reads it and
 * antesDeGravar() writes it to the record. During an alteration the code comes from the record,
 * and aoMudarEstado() shows the formatted label in place of the edit box.
 */
#include "registry/clients/screens/CNAECad.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "platform/data/DataSet.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"
#include "registry/clients/CadastrosClientes.h"
#include "registry/clients/DireitosClientes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace P = RegistryPesquisa;

TfrmCNAECad::TfrmCNAECad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro do CNAE");
    p.lista.tabela = QStringLiteral("CNAE");
    p.lista.chave = { QStringLiteral("CODIGO") };
    p.itens = { { QStringLiteral("Código"), QStringLiteral("CODIGO"), P::Comparacao::Simples },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), P::Comparacao::Colacao } };
    p.itemInicial = 1;
    // 0 and 1 are positions in p.itens, code and description, as is itemInicial above; reordering
    // the items means changing these numbers too.
    p.escolheItem = [](const QString& t) { return P::itemPorDigitos(t, 0, 1); };
    p.dicaPesquisa = QStringLiteral("Digitar sem  formatação");
    p.colunas
        = { { QStringLiteral("CODIGO"), QStringLiteral("Código"), &CadastrosClientes::formataCNAE, Qt::AlignLeft, 90 },
              { QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, Qt::AlignLeft, 420 },
              { QStringLiteral("RISCO"), QStringLiteral("Risco"), {}, Qt::AlignCenter, 60 },
              { QStringLiteral("GRUPO"), QStringLiteral("Grupo") } };
    // Copies the first three columns, so Grupo stays out of the report. It has to follow the
    // filling of p.colunas.
    p.colunasRelatorio = p.colunas.mid(0, 3);
    p.direito = &DireitosClientes::VerifCNAE;
    p.eliminacao = Eliminacao::Catalogo;
    p.copiarColar = true;
    p.tituloVisualizador = QStringLiteral("Listagem do CNAE");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DO CNAE");
    p.resumoRelatorio = QStringLiteral("Total: %1");
    // Until this runs m_escolhido holds no value, which is how saida() tells that nothing was
    // chosen.
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("CODIGO")).toString(); };
    // p is moved from here, so every setting must be in place before this call.
    configura(std::move(p));

    // No lengths from the table: the rules name a group too long.
    Formulario f(binder(), areaManutencao(), conexao());
    // The code is typed for a new activity only; otherwise its formatted form shows.
    auto* codigo = new QWidget(areaManutencao());
    auto* hc = new QHBoxLayout(codigo);
    hc->setContentsMargins(0, 0, 0, 0);
    meCodigo = new QLineEdit(codigo);
    meCodigo->setObjectName(QStringLiteral("meCodigo"));
    zk::grid::digitsEntry(meCodigo, 7);
    meCodigo->setFixedWidth(Formulario::widthFor(meCodigo, 7, true));
    lCodigoFormat = new QLabel(codigo);
    lCodigoFormat->setObjectName(QStringLiteral("lCodigoFormat"));
    hc->addWidget(meCodigo);
    hc->addWidget(lCodigoFormat);
    hc->addStretch();
    f.add(codigo, QStringLiteral("Código"), 1, meCodigo);
    binder().bind(lCodigoFormat, QStringLiteral("CODIGO"), &CadastrosClientes::formataCNAE);
    dbeDescricao = f.memo({ .name = "dbeDescricao", .column = "DESCRICAO", .label = "Descrição" }, 3);
    dbeDescricao->setMaximumHeight(80);
    dbeGrupo = f.text({ .name = "dbeGrupo", .column = "GRUPO", .label = "Grupo", .letters = zk::grid::Case::Upper });
    dbeRisco = new QSpinBox(areaManutencao());
    dbeRisco->setObjectName(QStringLiteral("dbeRisco"));
    dbeRisco->setRange(0, 99);
    f.add(dbeRisco, QStringLiteral("Grau de Risco"));
    binder().bind(dbeRisco, QStringLiteral("RISCO"));
    anexaCopiarColar(meCodigo);
    // Called by hand to give the starting visibility, and last because it touches both meCodigo
    // and lCodigoFormat, which must already exist.
    aoMudarEstado(false);
}

// The argument is ignored on purpose of the rule below: altering a row is editing too, yet it must
// show the label, so incluindo() decides.
void TfrmCNAECad::aoMudarEstado(bool)
{
    // The code is typed only for a new activity; otherwise the formatted code shows.
    const bool novo = incluindo();
    meCodigo->setVisible(novo);
    meCodigo->setEnabled(novo);
    lCodigoFormat->setVisible(!novo);
}

void TfrmCNAECad::aoIncluir()
{
    meCodigo->clear();
    meCodigo->setFocus();
}

// Leaves the record's code in meCodigo in place of text from an earlier inclusion. Validation and
// saving take the code from the record here, not from this box.
void TfrmCNAECad::aoAlterar()
{
    CodigoChecaAlteracao = registro().value(QStringLiteral("CODIGO")).toString();
    meCodigo->setText(CodigoChecaAlteracao);
}

// meCodigo is hidden outside an inclusion and could not take the focus. The casts give both
// branches of the conditional one common type.
QWidget* TfrmCNAECad::primeiroCampo() const
{
    return incluindo() ? static_cast<QWidget*>(meCodigo) : static_cast<QWidget*>(dbeDescricao);
}

// Two conditions must hold: validaPelasRegras() succeeds and validaCNAE() returned true. The
// latter travels out of the lambda in confirmado, which starts false and is read after the rules
// have run, since && evaluates its left side first.
bool TfrmCNAECad::validaGravacao()
{
    CadastrosClientes::CNAEValores v;
    v.codigo = incluindo() ? meCodigo->text() : registro().value(QStringLiteral("CODIGO")).toString();
    v.descricao = dbeDescricao->toPlainText();
    v.grupo = dbeGrupo->text();
    v.risco = dbeRisco->value();
    bool confirmado = false;
    return validaPelasRegras(
               [&] {
                   confirmado = CadastrosClientes::validaCNAE(conexao(), v, incluindo(), [] {
                       using Dialogos::Botao;
                       // Any answer other than Sim makes the callback return false.
                       return Dialogos::pergunta(QStringLiteral("Cuidado"),
                                  QStringLiteral("O Grupo não obedece o padrão C-?. Deseja realmente cadastrá-lo "
                                                 "como autêntico?"),
                                  Dialogos::Icone::Aviso, { Botao::Sim, Botao::Nao }, Botao::Nao)
                           == Botao::Sim;
                   });
               },
               [this](const QString& campo) -> QWidget* {
                   // During an alteration an error on CODIGO falls through to the description,
                   // because the code box is hidden then.
                   if (campo == QStringLiteral("CODIGO") && incluindo())
                       return meCodigo;
                   if (campo == QStringLiteral("GRUPO"))
                       return dbeGrupo;
                   if (campo == QStringLiteral("RISCO"))
                       return dbeRisco;
                   return dbeDescricao;
               })
        && confirmado;
}

// The key is written for a new activity only, so an alteration cannot change it.
void TfrmCNAECad::antesDeGravar()
{
    if (incluindo())
        registro().setValue(QStringLiteral("CODIGO"), meCodigo->text().trimmed());
    const QString g = dbeGrupo->text().trimmed();
    // A blank group is stored as a null string, not as empty text: "  " becomes null, while " C-1
    // " becomes "C-1".
    registro().setValue(QStringLiteral("GRUPO"), g.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(g));
}
