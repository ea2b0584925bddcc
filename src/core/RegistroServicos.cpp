#include "core/RegistroServicos.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace Servicos {
namespace {
QMutex& trava()
{
    static QMutex m;
    return m;
}
QHash<QString, std::any>& tabela()
{
    static QHash<QString, std::any> t;
    return t;
}
} // namespace

namespace detalhe {
void guarda(const QString& nome, std::any servico)
{
    QMutexLocker l(&trava());
    tabela().insert(nome, std::move(servico));
}

const std::any* procura(const QString& nome)
{
    QMutexLocker l(&trava());
    auto it = tabela().constFind(nome);
    // Entries are only added or replaced at start-up and in tests; the
    // address stays valid while the entry is not replaced.
    return it == tabela().constEnd() ? nullptr : &it.value();
}
} // namespace detalhe

bool registrado(const QString& nome)
{
    return detalhe::procura(nome) != nullptr;
}

void remove(const QString& nome)
{
    QMutexLocker l(&trava());
    if (nome.isEmpty())
        tabela().clear();
    else
        tabela().remove(nome);
}

} // namespace Servicos
