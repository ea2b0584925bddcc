/*
 * Configures the generic registry screen for one table and adds its single edit field. The
 * constructor fills a Parametros, hands it to configura and then binds the description edit; the
 * overrides supply what a new row, a save and a printout need. The selected company and the chosen
 * position travel through the shared TDMBase, which must outlive the screen because the lambdas
 * and m_dm refer to it.
 */
#include "admin/FuncoesEmpresaCad.h"

#include "admin/EmpresaRegras.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/Aguarde.h"
#include "core/Estilo.h"
#include "platform/data/DataSet.h"
#include "platform/data/Sql.h"
#include "platform/grid/Edits.h"
#include "platform/grid/FieldBinder.h"

#include <QFormLayout>
#include <QLineEdit>

namespace P = RegistryPesquisa;

TfrmFuncoesEmpresaCad::TfrmFuncoesEmpresaCad(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent), m_dm(dm)
{
    // Read once: the operators cannot change while this modal screen is open.
    const bool primeiroUso = EmpresaRegras::operadoresVazios(dm.dbTolvane());
    Parametros p;
    p.titulo = QStringLiteral("Cadastro de Cargos dos Usuários");
    p.lista.tabela = QStringLiteral("EMPRESA_FUNCAO");
    p.lista.chave = {QStringLiteral("CODIGO")};
    p.lista.condicoesFixas = QStringLiteral("ID_EMPRESA = :EMPRESA");
    // The company is copied into the list's parameters here, whereas novoRegistro reads
    // IdEmpresaSel again for each new row. The two agree only while the selection stays the same.
    p.lista.parametros = {{QStringLiteral("EMPRESA"), dm.IdEmpresaSel}};
    p.gerador = QStringLiteral("CODIGO_FUNCAO_EMPRESA");
    p.itens = {{QStringLiteral("Código"), QStringLiteral("CODIGO"), P::Comparacao::MaiusculaColacao, true},
               // Positions compare accents as typed (the column's own collation).
               {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), P::Comparacao::Maiuscula}};
    p.itemInicial = 1;
    // The numbers 0 and 1 here and in itemInicial follow the order of p.itens, so reordering those
    // entries means changing them too.
    p.escolheItem = [](const QString& t) { return P::itemPorDigitos(t, 0, 1); };
    p.colunas = {{QStringLiteral("CODIGO"), QStringLiteral("Código"), {}, Qt::AlignRight | Qt::AlignVCenter, 70},
                 {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, Qt::AlignLeft, 420}};
    // VerifCargos is read each time the lambda runs, but primeiroUso is a copy taken at
    // construction.
    p.direito = [this, primeiroUso] { return primeiroUso || m_dm.Direitos.VerifCargos; };
    p.duploCliqueAltera = true;
    p.tituloVisualizador = QStringLiteral("Listagem de Cargos dos Usuários");
    p.tituloRelatorio = QStringLiteral("LISTAGEM DE CARGOS DOS USUÁRIOS");
    p.selecao = [this](const QVariantMap& l) { m_dm.IdFuncaoEmpresaSel = l.value(QStringLiteral("CODIGO")).toInt(); };
    // p is moved from here and must not be read afterwards.
    configura(std::move(p));

    auto* f = new QFormLayout;
    areaManutencao()->layout()->addItem(f);
    dbeDescricao = new QLineEdit(areaManutencao());
    dbeDescricao->setObjectName(QStringLiteral("dbeDescricao"));
    zk::grid::upperCaseEntry(dbeDescricao);
    dbeDescricao->setMaxLength(50);
    f->addRow(QStringLiteral("Descrição"), dbeDescricao);
    binder().bind(dbeDescricao, QStringLiteral("DESCRICAO"));
    Geral::CriaFundo(this);
}

void TfrmFuncoesEmpresaCad::novoRegistro(zk::data::DataSet& ds)
{
    // Without the company the new row would fall outside the list's fixed ID_EMPRESA condition.
    ds.setValue(QStringLiteral("ID_EMPRESA"), m_dm.IdEmpresaSel);
}

QWidget* TfrmFuncoesEmpresaCad::primeiroCampo() const
{
    return dbeDescricao;
}

bool TfrmFuncoesEmpresaCad::validaGravacao()
{
    try {
        EmpresaRegras::validaFuncaoEmpresa(dbeDescricao->text());
        return true;
    } catch (const EmpresaRegras::ErroCampo& e) {
        // Only a field error is turned into a refusal; other exceptions pass through to the
        // caller. Focus moves after the message so that the user lands on the field to correct.
        Dialogos::erro(e.message());
        dbeDescricao->setFocus();
        return false;
    }
}

RegistryScreen::ListaImpressao TfrmFuncoesEmpresaCad::montaImpressao()
{
    Geral::Aguarde(QStringLiteral("Processando Relatório"));
    try {
        ListaImpressao l = RegistryScreen::montaImpressao();
        Geral::Aguarde(QString());
        return l;
    } catch (...) {
        // The same call is made on both ways out, so the notice does not stay up when the base
        // class throws.
        Geral::Aguarde(QString());
        throw;
    }
}
