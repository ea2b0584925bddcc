#include "billing/TabelasFaturamento.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace Faturamento {

// Upper case without accents: the letters as WIN_PTBR compares them.
QString chaveColacao(const QString& s)
{
    // Plain ASCII has nothing to decompose: only its case is folded, without
    // the cost of a normalisation.
    if (std::all_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return s.toUpper();
    const QString d = s.normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(d.size());
    for (const QChar ch : d) {
        if (ch.category() == QChar::Mark_NonSpacing)
            continue;
        r.append(ch.toUpper());
    }
    return r;
}

int comparaTexto(const QString& a, const QString& b)
{
    if (a == b)
        return 0;
    const int c = chaveColacao(a).compare(chaveColacao(b));
    if (c != 0)
        return c;
    return a.compare(b);
}

QString cortaTexto(const QString& texto, int largura)
{
    return texto.size() > largura ? texto.left(largura) : texto;
}

GrupoTipo grupoDoTipo(const QString& t)
{
    if (t == Tipo::ExamesClinicos || t == Tipo::AvaliacaoClinica || t == Tipo::Atestado || t == Tipo::Homologacao
        || t == Tipo::Pne || t == Tipo::Assessoria || t == Tipo::Apr)
        return GrupoTipo::Clinico;
    if (t == Tipo::Complementares)
        return GrupoTipo::Complementar;
    if (t == Tipo::Esporadicos || t == Tipo::Repetidos)
        return GrupoTipo::Esporadico;
    return GrupoTipo::Outro;
}

namespace {

// One field of a sort order, read from a line: a text (with its collation
// key) or a number (a date as its Julian day, an empty one first).
struct Valor {
    QString chave;
    QString texto;
    qint64 numero = 0;
};

using Leitor = std::function<Valor(const LinhaFatura&)>;

Leitor texto(QString LinhaFatura::*m)
{
    return [m](const LinhaFatura& l) { return Valor { chaveColacao(l.*m), l.*m, 0 }; };
}
Leitor inteiro(int LinhaFatura::*m)
{
    return [m](const LinhaFatura& l) { return Valor { {}, {}, l.*m }; };
}
Leitor data(QDate LinhaFatura::*m)
{
    return [m](const LinhaFatura& l) {
        return Valor { {}, {}, (l.*m).isValid() ? (l.*m).toJulianDay() : std::numeric_limits<qint64>::min() };
    };
}

std::vector<Leitor> camposDa(OrdemTemp o)
{
    using L = LinhaFatura;
    switch (o) {
    case OrdemTemp::Index1:
        return { texto(&L::NOME_CLIENTE), texto(&L::TIPO_PROC), texto(&L::DESC_EXAME), texto(&L::NOME_EMP) };
    case OrdemTemp::Index2:
        return { texto(&L::NOME_CLIENTE), texto(&L::NOME_EMP), texto(&L::DESC_EXAME), data(&L::DATA_REALIZACAO) };
    case OrdemTemp::Index3:
        return { inteiro(&L::NumeroGuia), texto(&L::Convenio), texto(&L::NOME_CLIENTE), texto(&L::TIPO_PROC),
            texto(&L::DESC_EXAME), texto(&L::NOME_EMP) };
    case OrdemTemp::Index4:
        return { inteiro(&L::NumeroGuia), texto(&L::Convenio), texto(&L::NOME_EMP), texto(&L::DESC_EXAME),
            data(&L::DATA_REALIZACAO) };
    case OrdemTemp::Index5:
        return { inteiro(&L::ID_CLIENTE), texto(&L::TIPO_PROC), texto(&L::DESC_EXAME), texto(&L::NOME_EMP) };
    case OrdemTemp::Index6:
        return { texto(&L::NOME_CLIENTE), texto(&L::DESC_SETOR), texto(&L::NOME_EMP), texto(&L::DESC_EXAME),
            data(&L::DATA_REALIZACAO) };
    }
    return {};
}

int compara(const Valor& a, const Valor& b)
{
    if (a.numero != b.numero)
        return a.numero < b.numero ? -1 : 1;
    if (const int c = a.chave.compare(b.chave))
        return c;
    return a.texto.compare(b.texto);
}

} // namespace

void ordena(std::vector<LinhaFatura>& linhas, OrdemTemp ordem)
{
    // The keys are read once per line: the collation key costs a
    // normalisation.
    const std::vector<Leitor> campos = camposDa(ordem);
    const size_t k = campos.size();
    std::vector<Valor> chaves;
    chaves.reserve(linhas.size() * k);
    std::vector<size_t> idx(linhas.size());
    for (size_t i = 0; i < linhas.size(); ++i) {
        idx[i] = i;
        for (const Leitor& c : campos)
            chaves.push_back(c(linhas[i]));
    }
    std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
        const Valor* x = chaves.data() + a * k;
        const Valor* y = chaves.data() + b * k;
        for (size_t j = 0; j < k; ++j) {
            const int r = compara(x[j], y[j]);
            if (r != 0)
                return r < 0;
        }
        return false;
    });
    std::vector<LinhaFatura> ordenadas;
    ordenadas.reserve(linhas.size());
    for (size_t i : idx)
        ordenadas.push_back(std::move(linhas[i]));
    linhas = std::move(ordenadas);
}

} // namespace Faturamento
