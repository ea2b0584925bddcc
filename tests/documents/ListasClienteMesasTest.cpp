// A client's document lists edited at two desks at once, each a process of
// its own on one Firebird server: the pre-annex files and the remembered
// introduction are rewritten whole from what the desk's dialog holds, so the
// second desk to save is refused and writes nothing, and the first desk's
// choice stays. One shape for both editors.
#include "documents/Conteudos.h"

#include "support/Construtores.h"
#include "support/ServerDatabase.h"

#include <algorithm>

namespace {

const QString kTipo = QStringLiteral("PCMSO");

// Opens editor `args[0]` ("pdf" or "intro") for client `args[1]` as its
// dialog does and prints "carregado"; when the parent sends "grava", puts
// file `args[2]` in the first empty slot, or ticks introduction `args[2]`,
// and saves: "gravado" or "recusado|<message>".
ZK_DESK(editaListaCliente)
{
    zk::data::Connection c(QStringLiteral("desk"));
    c.open(zktest::deskParams());
    const int cliente = args.value(1).toInt();
    if (args.value(0) == QLatin1String("pdf")) {
        const zk::data::LoadedList gravadas = PreAnexos::gravadas(c, cliente, kTipo);
        PreAnexos::Vagas v = PreAnexos::carrega(c, cliente, kTipo);
        zktest::deskOutput(QStringLiteral("carregado"));
        if (zktest::deskInput() != QLatin1String("grava"))
            return 1;
        auto vaga = std::find_if(v.begin(), v.end(), [](const PreAnexos::Vaga& x) { return x.arquivo.isEmpty(); });
        *vaga = PreAnexos::escolhido(args.value(2), true);
        zktest::deskSave([&] { PreAnexos::grava(c, cliente, kTipo, v, gravadas); });
        return 0;
    }
    const zk::data::LoadedList gravadas = Introducoes::gravadas(c, cliente, kTipo);
    QVector<Introducoes::Item> itens = Introducoes::processa(c, cliente, kTipo);
    zktest::deskOutput(QStringLiteral("carregado"));
    if (zktest::deskInput() != QLatin1String("grava"))
        return 1;
    for (int i = 0; i < itens.size(); ++i)
        if (QString::number(itens[i].id) == args.value(2))
            Introducoes::marcaUnica(itens, i);
    zktest::deskSave([&] { Introducoes::grava(c, cliente, kTipo, itens, gravadas); });
    return 0;
}

class ListasClienteMesas : public zktest::ServerDbTest { };

TEST_F(ListasClienteMesas, TheSecondDeskToSaveAClientsListIsRefusedAndTheFirstStays)
{
    const int cliente = zktest::makeClient(db());
    const int prefacio = Introducoes::grava(db(), kTipo, { 0, QStringLiteral("A INTRO"), QStringLiteral("Prefácio") });
    const int apresentacao
        = Introducoes::grava(db(), kTipo, { 0, QStringLiteral("B INTRO"), QStringLiteral("Apresentação") });
    const auto arquivos = [&] {
        QStringList l;
        for (const PreAnexos::Vaga& v : PreAnexos::carrega(db(), cliente, kTipo))
            if (!v.arquivo.isEmpty())
                l << v.arquivo;
        return l;
    };
    const auto introducoes = [&] {
        QStringList l;
        for (const Introducoes::Item& i : Introducoes::processa(db(), cliente, kTipo))
            if (i.sel)
                l << QString::number(i.id);
        return l;
    };
    const struct {
        const char* editor;
        QString primeira, segunda;
        std::function<QStringList()> guardado;
    } casos[] = {
        { "pdf", QStringLiteral("/dados/a.pdf"), QStringLiteral("/dados/b.pdf"), arquivos },
        { "intro", QString::number(prefacio), QString::number(apresentacao), introducoes },
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.editor);
        const QStringList base { QString::fromLatin1(k.editor), QString::number(cliente) };
        zktest::Desk a(QStringLiteral("editaListaCliente"), params(), base + QStringList { k.primeira });
        zktest::Desk b(QStringLiteral("editaListaCliente"), params(), base + QStringList { k.segunda });
        ASSERT_EQ(zktest::primeiraGravaSegundaRecusada(a, b).toStdString(), "");
        EXPECT_EQ(
            k.guardado(), QStringList { k.editor == QLatin1String("pdf") ? QStringLiteral("a.pdf") : k.primeira });
    }
}

} // namespace
