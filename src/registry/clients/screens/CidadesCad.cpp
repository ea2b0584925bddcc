/*
 * Lists, edits and picks cities on top of the generic registry screen: the constructor fills a
 * Parametros and builds the two-field form, and the base class does the rest through the
 * overridden hooks. The state filter is not kept in the screen but in TDMBase::IdEstadoPadrao,
 * which escolhe(), the check box and listaAtual() share. A change of the box therefore writes that
 * value first and then calls recarrega(). A choice travels through the selection callback into
 * m_escolhida, and escolhe() returns it as a plain id.
 */
#include "registry/clients/screens/CidadesCad.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/Formulario.h"
#include "platform/data/DataSet.h"
#include "registry/clients/CadastrosClientes.h"
#include "registry/clients/DireitosClientes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace P = RegistryPesquisa;

TfrmCidadesCad::TfrmCidadesCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Cidades");
    p.lista.tabela = QStringLiteral("CIDADES");
    p.lista.chave = { QStringLiteral("ID_CIDADE") };
    p.gerador = QStringLiteral("CODIGO_CIDADE");
    P::Item codigo { QStringLiteral("Código"), QStringLiteral("ID_CIDADE"), P::Comparacao::MaiusculaColacao, true };
    p.itens = { codigo, { QStringLiteral("Nome"), QStringLiteral("NOME"), P::Comparacao::MaiusculaColacao } };
    // Index 1 is the search by name. aoMudarAba() returns to the same index, so the order of the
    // items above matters.
    p.itemInicial = 1;
    p.colunas = { { QStringLiteral("ID_CIDADE"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70 },
        { QStringLiteral("NOME"), QStringLiteral("Nome"), {}, Qt::AlignLeft, 380 },
        { QStringLiteral("ESTADO"), QStringLiteral("Estado"), {}, Qt::AlignCenter } };
    // The maintenance tab needs the cities right like every registry.
    p.direito = &DireitosClientes::VerifCidades;
    p.eliminacao = Eliminacao::Comum;
    p.referencias = CadastrosClientes::referenciasCidade();
    p.navegador = true;
    p.imprime = false;
    p.duploCliqueAltera = true;
    p.selecao = [this](const QVariantMap& l) { m_escolhida = l.value(QStringLiteral("ID_CIDADE")).toInt(); };
    configura(std::move(p));

    cgMostrarTodosEstados = new QCheckBox(QStringLiteral("Mostrar todos estados"), this);
    cgMostrarTodosEstados->setObjectName(QStringLiteral("cgMostrarTodosEstados"));
    cgMostrarTodosEstados->setToolTip(QStringLiteral("Marque para ajustar todos os registro na tela"));
    areaFiltro()->addWidget(cgMostrarTodosEstados);
    connect(cgMostrarTodosEstados, &QCheckBox::toggled, this, &TfrmCidadesCad::mostrarTodosMudou);

    Formulario f(binder(), areaManutencao(), conexao(), QStringLiteral("CIDADES"));
    dbeDescricao = f.text(
        { .name = "dbeDescricao", .column = "NOME", .label = "Nome", .length = 60, .letters = zk::grid::Case::Upper });
    dbeEstado = f.options({ .name = "dbeEstado", .column = "ESTADO", .label = "Estado" },
        zk::grid::Option::texts(CadastrosClientes::estados()));
}

int TfrmCidadesCad::escolhe(TDMBase& dm, const QString& estado, QWidget* parent)
{
    // Set before the screen exists, so that its list starts out filtered. The value stays in the
    // data module after the dialog closes.
    dm.IdEstadoPadrao = estado.trimmed();
    TfrmCidadesCad tela(dm, parent);
    tela.mostraSelecao(true);
    tela.exec();
    return tela.saida().value_or(0);
}

RegistryPesquisa::Lista TfrmCidadesCad::listaAtual() const
{
    P::Lista l = parametros().lista;
    if (!m_dm.IdEstadoPadrao.isEmpty()) {
        l.condicoesFixas = QStringLiteral("ESTADO = :ESTADO");
        l.parametros.insert(QStringLiteral("ESTADO"), m_dm.IdEstadoPadrao);
    }
    return l;
}

void TfrmCidadesCad::antesDeAbrir()
{
    // Without the blocker a change of the box would fire mostrarTodosMudou(), which overwrites the
    // very filter the box is being matched to.
    const QSignalBlocker b(cgMostrarTodosEstados);
    cgMostrarTodosEstados->setChecked(m_dm.IdEstadoPadrao.isEmpty());
}

void TfrmCidadesCad::mostrarTodosMudou(bool todos)
{
    const int row = linhaAtual();
    // Ticking clears the filter. Unticking takes the state of the current row: standing on a city
    // of SP narrows the list to SP.
    m_dm.IdEstadoPadrao = todos ? QString() : lista().value(row, QStringLiteral("ESTADO")).toString().trimmed();
    recarrega();
}

void TfrmCidadesCad::aoMudarAba(int aba)
{
    if (aba != 0)
        return;
    // Back on the list: search by name again, over the reloaded list.
    if (cbPesquisa()->currentIndex() != 1)
        cbPesquisa()->setCurrentIndex(1); // reloads through the search options
    else
        recarrega();
    mePesquisa()->setFocus();
}

QWidget* TfrmCidadesCad::primeiroCampo() const
{
    return dbeDescricao;
}

bool TfrmCidadesCad::validaGravacao()
{
    return validaPelasRegras(
        [this] { CadastrosClientes::validaCidade(dbeDescricao->text(), dbeEstado->currentText()); },
        [this](const QString& campo) -> QWidget* {
            // The rules name a column; ESTADO leads to the combo, and other names fall back to the
            // description box.
            return campo == QStringLiteral("ESTADO") ? static_cast<QWidget*>(dbeEstado) : dbeDescricao;
        });
}
