/*
 * Builds the fixed list of audiometric findings, checks what the operator ticked and keeps the
 * accepted declaration for later readers. achados gives a fresh list to tick, and confirma turns
 * that list and a date into a Declaracao or throws. The checks and the storage are separate:
 * confirma stores nothing, and entrega stores what it is given without checking it, so confirma
 * has to come first. The stored state is a single object for the whole process, which iniciaSessao
 * resets.
 */
#include "medical_record/PerdaAuditiva.h"

#include "platform/common/Error.h"

#include <algorithm>

namespace PerdaAuditiva {

namespace {

struct Sessao {
    QDate dataExameFicha;
    std::optional<Declaracao> entregue;
};

Sessao& sessao()
{
    // Created on the first call and kept until the program ends, so every caller shares the same
    // object; there is no locking here.
    static Sessao s;
    return s;
}

} // namespace

QVector<Achado> achados()
{
    static const char* const kTextos[]
        = { "Limiares auditivos dentro dos padrões de normalidade", "Perda Auditiva Condutiva de grau leve",
              "Perda Auditiva Condutiva de grau moderado", "Perda Auditiva Condutiva de grau moderadamente severo",
              "Perda Auditiva Condutiva de grau severo", "Perda Auditiva Condutiva de grau profundo",
              "Perda Neurossensorial de grau leve", "Perda Neurossensorial de grau moderado",
              "Perda Neurossensorial de grau moderadamente severo", "Perda Neurossensorial de grau severo",
              "Perda Neurossensorial de grau profundo", "Perda Mista de grau leve no", "Perda Mista de grau moderado",
              "Perda Mista de grau moderadamente severo", "Perda Mista de grau severo", "Perda Mista de grau profundo",
              "Audiometria sugestiva de PAINPSE", "Perda Auditiva nas altas frequências (6 e 8khz) de grau leve",
              "Perda Auditiva em 6 e 8khz de grau moderado", "Perda Auditiva em 6 e 8khz de grau moderadamente severo",
              "Perda Auditiva em 6 e 8khz de grau severo", "Perda Auditiva com entalhe em 6khz",
              "Perda Auditiva nas altas frequências (6 e 8khz) com curva audiométrica na descendente",
              "Perda Auditiva em 8khz", "Perda Auditiva em 250khz" };
    QVector<Achado> l;
    // The id is the position in kTextos, counted from 1, so inserting or moving a text renumbers
    // those after it.
    int id = 0;
    for (const char* t : kTextos)
        l.append({ ++id, QString::fromUtf8(t) });
    return l;
}

bool normal(const Achado& a)
{
    return a.descricao.left(8) == QLatin1String("Limiares");
}

Declaracao confirma(const QDate& data, const QVector<Achado>& lista)
{
    if (!data.isValid())
        throw zk::ValidationError(kMensagemData, QStringLiteral("data"));
    Declaracao d;
    d.dataExame = data;
    bool temNormal = false;
    for (const Achado& a : lista) {
        if (!a.selecionado)
            continue;
        // The normal finding is exempt because it needs no ear; unticked rows were already
        // skipped.
        if (!a.ouvidoDireito && !a.ouvidoEsquerdo && !normal(a))
            throw zk::ValidationError(kMensagemOuvido, QStringLiteral("achados"));
        temNormal = temNormal || normal(a);
        d.achados.append(a);
    }
    // Tested after the loop because the normal finding may come anywhere in the list: ids 1 and 7
    // ticked give two findings with temNormal set, and are refused.
    if (temNormal && d.achados.size() > 1)
        throw zk::ValidationError(kMensagemDesconformidade, QStringLiteral("achados"));
    std::stable_sort(d.achados.begin(), d.achados.end(), [](const Achado& a, const Achado& b) { return a.id < b.id; });
    return d;
}

void iniciaSessao(const QDate& dataExameFicha)
{
    // Replacing the whole struct also clears the declaration of the previous run.
    sessao() = { dataExameFicha, std::nullopt };
}

QDate dataExameFicha()
{
    return sessao().dataExameFicha;
}

void entrega(const Declaracao& d)
{
    sessao().entregue = d;
}

std::optional<Declaracao> entregue()
{
    return sessao().entregue;
}

} // namespace PerdaAuditiva
