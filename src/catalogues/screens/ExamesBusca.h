#pragma once
// The complementary-exam picker `TfrmExamesBusca` ("Busca Exames") that the
// risk agent catalogue opens: the exam types of every company outside the
// clinical group, searched by code (digits) or description; "&Seleção", a
// double click or Enter gives the code back (Chaves::ExamesBusca). Its lower panel holds
// the exam kinds and the months that the caller reads after it closed.

#include "core/screens/RegistryScreen.h"

#include <QList>

class QButtonGroup;
class QCheckBox;
class TDMBase;

class TfrmExamesBusca : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmExamesBusca(TDMBase& dm, QWidget* parent = nullptr);
    // The exam chosen; nothing when none was.
    std::optional<QString> saida() const { return m_escolhido; }

    // The ticks of "Admissional", "Periódico", "Mudança de Riscos Ocup.",
    // "Retorno ao Trabalho", "Demissão", in that order.
    QList<bool> tiposMarcados() const;
    // The chosen items of "Após Admissão" and "Periodicidade" (0 to 6), and
    // the months they stand for (0, 3, 6, 12, 24, 36, 60).
    int itemAposAdmissao() const;
    int itemPeriodicidade() const;
    static int meses(int item);

protected:
    void duploClique() override { }

private:
    TDMBase& m_dm;
    std::optional<QString> m_escolhido;
    QList<QCheckBox*> m_tipos;
    QButtonGroup* m_apos = nullptr;
    QButtonGroup* m_periodicidade = nullptr;
};
