#include "catalogues/screens/Tabela27.h"

#include "core/DMBase.h"
#include "core/screens/Abas.h"

#include <QCheckBox>
#include <QPushButton>

namespace P = RegistryPesquisa;

TfrmeSocial_Tabela27::TfrmeSocial_Tabela27(TDMBase& dm, QWidget* parent)
    : RegistryScreen(dm.dbTolvane(), parent)
    , m_dm(dm)
{
    Parametros p;
    p.titulo = QStringLiteral("Tabela 27 - Procedimentos Diagnósticos");
    p.lista.tabela = QStringLiteral("ES_TABELA_27_PROC_DIAG");
    p.lista.chave = { QStringLiteral("ID_CODIGO") };
    p.itens = { { QStringLiteral("Código eSocial"), QStringLiteral("CODIGO"), P::Comparacao::Simples },
        { QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), P::Comparacao::MaiusculaColacao } };
    p.itemInicial = 1;
    p.colunas
        = { { QStringLiteral("CODIGO"), QStringLiteral("Código eSocial"), {}, Qt::AlignLeft | Qt::AlignVCenter, 110 },
              { QStringLiteral("DESCRICAO"), QStringLiteral("Procedimento") } };
    p.direito = [] { return false; }; // read only: the list and the choice
    p.imprime = false;
    p.selecao = [this](const QVariantMap& l) { m_escolhido = l.value(QStringLiteral("CODIGO")).toString().trimmed(); };
    configura(std::move(p));
    // Every search matches anywhere in the text.
    // Before the first show "Sim" is not ticked yet: its rule would untick this.
    {
        auto* qualquer = findChild<QCheckBox*>(QStringLiteral("cbQualquer"));
        const QSignalBlocker b(qualquer);
        qualquer->setChecked(true);
    }
    for (const char* b : { "bbInclui", "bbAltera", "bbElimina", "bbGrava", "bbCancela" })
        if (QPushButton* x = botao(QString::fromLatin1(b)))
            x->setVisible(false);
    pcEmpresa()->setTabVisible(1, false);
    Geral::MostraAbas(pcEmpresa());
}
