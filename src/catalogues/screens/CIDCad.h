#pragma once
// `TfrmCIDCad`: the ICD-10 browser and picker over CID10 (read only). It
// lists and searches the codes by code or description, shows the chapter
// tree on demand ("Mostrar a árvore"), filters the list by the code of a
// chosen leaf, and hands the chosen row back in three forms (Chaves::Cid). The record editor
// shows its employee in the band on top (mostraEmpregado).

#include "core/screens/RegistryScreen.h"
#include "core/screens/chaves/ChavesCatalogos.h"

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TDMBase;

class TfrmCIDCad : public RegistryScreen {
    Q_OBJECT
public:
    explicit TfrmCIDCad(TDMBase& dm, QWidget* parent = nullptr);

    // The employee band on top, for the record editor; hidden on close.
    void mostraEmpregado(const QString& texto);
    // "Mostrar a árvore" / "Ocultar a árvore".
    void alternaArvore();
    // The code chosen through "&Seleção"; nothing when none was.
    std::optional<Chaves::Cid> saida() const { return m_escolhido; }
    QTreeWidget* arvore() const { return TV; }

    void done(int r) override;

protected:
    void duploClique() override;

private:
    void montaArvore();
    void arvoreMudou(QTreeWidgetItem* item);

    TDMBase& m_dm;
    std::optional<Chaves::Cid> m_escolhido;
    QLabel* pEmpregado = nullptr;
    QWidget* pArvore = nullptr;
    QTreeWidget* TV = nullptr;
    QPushButton* bbMostrar = nullptr;
    QPushButton* bbMaximiza = nullptr;
    QPushButton* bbRestaura = nullptr;
    bool m_arvoreVisivel = false;
};
