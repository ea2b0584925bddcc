#include "documents/screens/ConteudosAssistente.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/screens/EditorDeTextos.h"
#include "documents/screens/AnexosPDFs.h"
#include "documents/screens/AnexosSelecao.h"
#include "documents/screens/CronogramaCad.h"
#include "documents/screens/TextosCad.h"
#include "platform/data/Sql.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

namespace ConteudosAssistente {

QVector<Introducoes::Item> introducao(TDMBase& dm, const QString& tipo, QWidget* parent)
{
    QVector<Introducoes::Item> itens;
    QVector<Introducoes::Item> r;
    Dialogos::protege([&] { itens = Introducoes::processa(dm.dbTolvane(), dm.cliente().id(), tipo); });
    {
        TfrmIntroducaoSel t(dm, tipo, itens, parent);
        t.exec();
    }
    // Closed without confirming, the list is stored as the user left it.
    Dialogos::protege([&] { r = Introducoes::grava(dm.dbTolvane(), dm.cliente().id(), tipo, itens); });
    return r;
}

int textoPadrao(TDMBase& dm, const QString& tipo, QWidget* parent)
{
    std::optional<int> id;
    {
        TfrmTextoPadraoCad t(dm, tipo, parent);
        t.mostraSelecao(true);
        t.exec();
        id = t.escolhido();
    }
    if (!id || *id <= 0)
        return 0;
    Dialogos::protege([&] { TextosPadrao::escolhe(dm.dbTolvane(), dm.cliente().id(), tipo, *id); });
    return *id;
}

void cadastraTextoPadrao(TDMBase& dm, const QString& tipo, QWidget* parent)
{
    TfrmTextoPadraoCad t(dm, tipo, parent);
    t.exec();
}

QVector<AnexosSel::Selecionado> anexos(TDMBase& dm, AnexosSel::Lista lista, bool ordemPersonalizada, QWidget* parent)
{
    AnexosSelecao t(dm, lista, ordemPersonalizada, parent);
    t.processa();
    // Closing without "&Confirma" stores nothing.
    return t.exec() == QDialog::Accepted ? t.resultado() : QVector<AnexosSel::Selecionado>();
}

void preAnexos(TDMBase& dm, const QString& tipo, QWidget* parent)
{
    TfrmAnexosPDFs t(dm, tipo, parent);
    t.exec();
}

int cronogramaPCMSO(TDMBase& dm, QWidget* parent)
{
    auto& c = dm.dbTolvane();
    const int empresa = dm.sessao().IdEmpresaSel;
    if (!dm.sessao().Direitos.VerifCronograma) {
        Dialogos::erro(QStringLiteral("Acesso negado."));
        return CronogramaDoc::doPlano(c, empresa);
    }
    if (const std::optional<int> id = TfrmCronogramaCad::escolhe(parent))
        CronogramaDoc::gravaNoPlano(c, empresa, *id);
    return CronogramaDoc::doPlano(c, empresa);
}

namespace {

// A company-wide text of the documents in the shared editor.
void editaTexto(TDMBase& dm, const QString& chave)
{
    DocumentosTexto::Contexto ctx;
    if (chave == QStringLiteral("PCMSO"))
        Dialogos::protege([&] {
            ctx.linha = { { QStringLiteral("ID_CONFIGURACAO"),
                zk::data::Sql::value(dm.dbTolvane(),
                    QStringLiteral("SELECT FIRST 1 ID_CONFIGURACAO FROM CONFIGURACAO_PLANO_ANUAL "
                                   "WHERE ID_EMPRESA = :E ORDER BY ID_CONFIGURACAO"),
                    { { QStringLiteral("E"), dm.sessao().IdEmpresaSel } }) } };
        });
    Geral::EditorDeTextos(dm.dbTolvane(), chave, QStringLiteral("0"), dm.cliente().id(), 0, ctx);
}

} // namespace

QWidget* botoes(TDMBase& dm, const QString& documento, std::function<bool()> ordemPersonalizada, QWidget* pai)
{
    const bool pcmso = documento == QStringLiteral("PCMSO");
    auto* g = new QGroupBox(QStringLiteral("Conteúdo do documento"), pai);
    g->setObjectName(pcmso ? QStringLiteral("gbConteudoPCMSO") : QStringLiteral("gbConteudoPGR"));
    auto* l = new QGridLayout(g);
    int n = 0;
    const auto botao = [&](const char* nome, const char* legenda, std::function<void()> f) {
        auto* b = new QPushButton(QString::fromUtf8(legenda), g);
        b->setObjectName(QLatin1String(nome));
        l->addWidget(b, n / 2, n % 2);
        ++n;
        QObject::connect(b, &QPushButton::clicked, g, std::move(f));
    };
    TDMBase* d = &dm;
    const QString tipo = pcmso ? QStringLiteral("PCMSO") : QStringLiteral("PGR");
    botao(pcmso ? "bbIntroducaoPCMSO" : "bbIntroducaoPGR", pcmso ? "Pré-introdução" : "Pré-Introdução",
        [d, tipo, g] { introducao(*d, tipo, g); });
    botao(pcmso ? "bTextoPadraoPCMSO" : "bTextoPadraoPGR", "Texto Padrão",
        [d, pcmso] { editaTexto(*d, pcmso ? QStringLiteral("PCMSO") : QStringLiteral("PGRNR1")); });
    botao(pcmso ? "bTextoPadrao_PCMSO" : "bTextoPadrao_PGR", "Texto Padrão do Cliente",
        [d, tipo, g] { textoPadrao(*d, tipo, g); });
    botao(pcmso ? "bCadastraTextoPadraoPCMSO" : "bCadastraTextoPadraoPGR", "Cadastra Texto Padrão",
        [d, tipo, g] { cadastraTextoPadrao(*d, tipo, g); });
    if (pcmso) {
        botao("bBibliografiaPcmso", "Bibliografia", [d] { editaTexto(*d, QStringLiteral("BIBLIOGRAFIA PCMSO")); });
        botao("bCronogramaPCMSO", "Cronograma", [d, g] { cronogramaPCMSO(*d, g); });
    } else {
        botao("bTextoPadraoPGR_TR", "Texto Padrão PGR-TR", [d] { editaTexto(*d, QStringLiteral("PGRTR")); });
        botao("bTextoPadraoPGR_AET", "Texto Padrão AET", [d] { editaTexto(*d, QStringLiteral("PGRAET")); });
    }
    botao(pcmso ? "bbAnexosPCMSO" : "bbAnexosPGR", "Anexos", [d, pcmso, ordemPersonalizada, g] {
        anexos(*d, pcmso ? AnexosSel::Lista::PCMSO : AnexosSel::Lista::PPRA,
            pcmso && ordemPersonalizada && ordemPersonalizada(), g);
    });
    botao(pcmso ? "bbPreAnexosPCMSO" : "bbPreAnexosPGR", "Pré-Anexos", [d, tipo, g] { preAnexos(*d, tipo, g); });
    return g;
}

} // namespace ConteudosAssistente
