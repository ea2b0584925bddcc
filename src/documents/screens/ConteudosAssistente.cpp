#include "documents/screens/ConteudosAssistente.h"

#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "documents/screens/AnexosPDFs.h"
#include "documents/screens/AnexosSelecao.h"
#include "documents/screens/CronogramaCad.h"
#include "documents/screens/TextosCad.h"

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

} // namespace ConteudosAssistente
