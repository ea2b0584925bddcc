#include "core/screens/ComboClientes.h"

#include "core/Aguarde.h"
#include "core/DMBase.h"
#include "core/Dialogos.h"
#include "core/ListaClientes.h"

#include <QComboBox>

namespace Geral {

namespace {
// The wait window closes however the fill ends.
struct Espera {
    Espera() { Geral::Aguarde(QStringLiteral("Criando listagem de clientes...")); }
    ~Espera()
    {
        try {
            Geral::Aguarde(QString());
        } catch (...) {
            // The program is ending: nothing left to close.
        }
    }
    Espera(const Espera&) = delete;
    Espera& operator=(const Espera&) = delete;
};
} // namespace

int ProcessaComboBoxClientes(QComboBox* cb, bool comTodos, TDMBase& dm)
{
    Espera espera;
    const QList<ListaClientes::Cliente> clientes = ClientesAtivos(dm.dbTolvane());
    cb->clear();
    if (comTodos)
        cb->addItem(QStringLiteral("Todos"), 0);
    int posicao = -1;
    const auto total = clientes.size();
    for (qsizetype i = 0; i < total; ++i) {
        const ListaClientes::Cliente& c = clientes.at(i);
        cb->addItem(c.razaoSocial, c.idCliente);
        if (posicao < 0 && c.idCliente == dm.cliente().id())
            posicao = int(i);
        Geral::AguardeProgresso(int((i + 1) * 100 / total));
    }
    const int deslocamento = comTodos ? 1 : 0;
    cb->setCurrentIndex(posicao < 0 ? (cb->count() > 0 ? 0 : -1) : posicao + deslocamento);
    return posicao < 0 ? 0 : posicao;
}

void LigaAoClienteSelecionado(QComboBox* cb, TDMBase& dm)
{
    QObject::connect(cb, &QComboBox::currentIndexChanged, cb, [cb, &dm] {
        if (const int id = cb->currentData().toInt(); id > 0)
            Dialogos::protege([&] { dm.cliente().seleciona(id); });
    });
}

} // namespace Geral
